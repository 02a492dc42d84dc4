/*
 * Runs a pooled unit through its lives: Awake builds the shared parts once, then each Init refills
 * them and builds fresh attack and damage behaviours. Update drives a state machine in which Idle
 * and Move search for targets on a cooldown and Attack turns towards the target, while the
 * animator's callback lands the blows. The health's Died event leads to the Die state, which
 * releases the target, raises OnDied and hands the unit to the pool. ApplySkill has to follow
 * Init, because Init replaces the behaviours that skills wrap.
 */
#include "game/Unit/Unit.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/ISkill.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Component/UnitAnimator.h"
#include "game/Unit/Component/UnitHealth.h"
#include "game/Unit/Component/UnitMover.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/UnitVfxsContainer.h"

using Velto::Velto_Runeclash::Skills::SkillTriggerType;

namespace {

constexpr float kTurnDegreesPerSecond = 180.0f;
constexpr int kDieSoundDelayMs = 100;

// The static object outlives the call, so DefaultStats can return a reference even without a
// configuration.
const Velto::Runeclash::Data::UnitStats& NoStats() {
    static const Velto::Runeclash::Data::UnitStats none;
    return none;
}

}  // namespace

Unit::Unit() : engine::Component() {}

Unit::~Unit() = default;

std::shared_ptr<IHealth> Unit::Health() const {
    return _health;
}

void Unit::SetWorkload(int value) {
    _workload = value;
    SyncSearchState();
}

// A slot is a place in one tower's list, so it goes back to -1 until the index assigns a new one.
void Unit::SetListingTower(MainTower* tower) {
    _listingTower = engine::Ref<MainTower>(tower);
    _searchSlot = -1;
}

void Unit::SyncSearchState() {
    if (MainTower* tower = _listingTower.Get()) {
        tower->SpatialIndex().UpdateUnit(*this, _searchSlot);
    }
}

const Velto::Runeclash::Data::UnitStats& Unit::DefaultStats() const {
    if (!_config || _config->Stats.empty()) {
        return NoStats();
    }
    return (*_config)[0];
}

int Unit::RewardExp() const {
    return _properties ? _properties->Reward : 0;
}

// The token is checked first because the raw pointer dangles once its object is destroyed. A
// target without an engine object has no token and is returned as it stands.
ITargetable* Unit::Target() const {
    if (_target == nullptr || (_targetToken && _targetToken->object == nullptr)) {
        return nullptr;
    }
    return _target;
}

engine::nav::NavMeshAgent* Unit::Agent() const {
    return _unitMover ? _unitMover->Agent() : nullptr;
}

// --- Creation ---

void Unit::Awake() {
    // The mover, health and animator receive this same properties object, so the Update in Init
    // changes the numbers without rebuilding them.
    _properties = std::make_shared<UnitProperties>(gameObject().name(), DefaultStats());
    _detector = std::make_shared<TargetDetector>(transform());
    _unitMover = std::make_shared<UnitMover>(_properties, GetComponent<engine::nav::NavMeshAgent>());
    _health = std::make_shared<UnitHealth>(_properties);
    auto buffs = std::make_shared<Velto::UnitBuffReceiver>(_vfxsContainer, this);
    _unitBuffs = buffs.get();
    _buffReceiver = std::move(buffs);
    if (_animator == nullptr) {
        _animator = GetComponent<UnitAnimator>();
    }
    if (_animator != nullptr) {
        _animator->Init(_properties, _dieEffect, _spawnEffect, _health, &_damageViewer);
    }
    // Comes last because the container copies the part pointers made above. The virtual call
    // reaches a subclass's override here, which it would not do from the constructor.
    _container = BuildContainer();
}

ComponentContainer Unit::BuildContainer() {
    ComponentContainer container;
    container.Properties = _properties;
    container.Animator = _animator;
    container.Detector = _detector;
    container.Mover = _unitMover;
    container.Health = _health;
    container.BuffReceiver = _buffReceiver;
    container.TransformUnit = &transform();
    container.ContainerVfx = nullptr;
    container.SpawnHealthbarTransform = _spawnHealthBar;
    container.BulletSpawn = nullptr;
    container.SizeHealthbar = glm::vec3(_sizeHealthBar.x, _sizeHealthBar.y, 0.0f);
    container.UnitVfxsContainer = _vfxsContainer;
    return container;
}

// --- A life ---

void Unit::Init(PlayerType playerType, MainTower* towerEnemy,
                const Velto::Runeclash::Data::UnitStats& stats) {
    ++_lifeCount;
    _lifeStartFrame = gameObject().world().GetClock().frameCount();
    _healthBarHeld = false;
    _towerEnemy = towerEnemy;
    _playerType = playerType;
    // Must precede Restart, which fills the health from MaxHealth: with stats.Health at 120 the
    // life starts at 120, not at the previous life's maximum.
    _properties->Update(stats);
    _detector->SetEnemyTower(towerEnemy);
    SetWorkload(0);
    // Each life starts without a target: a target of the last life must not be released a second time.
    SetTarget(nullptr);
    _currentCooldown = 0.0f;
    _buffReceiver->Reset();
    _health->Restart();
    // Drops a handler left from an earlier life, so one death never runs SetDieState twice.
    StopListeningDeath();
    _diedHandler = _health->Died().Add([this] { SetDieState(); });
    if (_animator != nullptr) {
        // The unit becomes selectable only when this callback runs, although its own state machine
        // starts from Idle at once.
        _animator->Spawn([this] { Activate(); });
    }
    InitBehaviour();
    // The state machine restarts from Idle, running its entry even when the last life ended in Idle.
    _currentState = UnitBehaviourState::Waiting;
    SetCurrentState(UnitBehaviourState::Idle);
}

void Unit::Activate() {
    ListenEnemyTower();
    _isReady = true;
    SyncSearchState();
}

void Unit::Deactivate() {
    _isReady = false;
    SyncSearchState();
    // A unit removed while appearing never becomes ready later: its appearance ends here.
    if (_animator != nullptr && _currentState != UnitBehaviourState::Die) {
        // Die is excluded because StartDieSequence also calls Deactivate, and the unit still has
        // its death animation to play.
        _animator->KillTween();
    }
    if (_vfxsContainer != nullptr) {
        _vfxsContainer->Deactivate();
    }
    _buffReceiver->Reset();
    StopListeningDeath();
    StopListeningEnemyTower();
}

// Each wrapper replaces the behaviour it was given, so the order of calls matters: with two
// OnAttack skills, the second receives the first one's result, not the base attack. Other triggers
// leave the unit unchanged.
void Unit::ApplySkill(Velto::Velto_Runeclash::Skills::ISkill& skill) {
    switch (skill.SkillConfig().SpellTriggerType()) {
        case SkillTriggerType::PassiveBuff:
            skill.WrapPassiveBuff(_container);
            break;
        case SkillTriggerType::OnAttack:
            _actionBehaviour = skill.WrapAction(_actionBehaviour, _container);
            break;
        case SkillTriggerType::OnDamageTake:
            _damagableBehaviour = skill.WrapDamagable(_damagableBehaviour, _container);
            break;
        default:
            break;
    }
}

// --- Every frame ---

void Unit::Update() {
    // Runs down in every state and may go below 0, so a unit that leaves a long attack can search
    // on its next Idle frame.
    _currentCooldown -= gameObject().world().GetClock().deltaTime();
    switch (_currentState) {
        case UnitBehaviourState::Attack:
            AttackUpdate();
            break;
        case UnitBehaviourState::Move:
            MoveUpdate();
            break;
        case UnitBehaviourState::Idle:
            FindTarget();
            break;
        case UnitBehaviourState::Waiting:
        case UnitBehaviourState::Die:
            break;
    }
    // A unit without buffs pays only this check.
    if (_unitBuffs->HasBuffs()) {
        _unitBuffs->Update();
    }
}

void Unit::SetTarget(ITargetable* target) {
    _target = target;
    _targetToken.reset();
    if (engine::Object* object = target != nullptr ? target->TargetObject() : nullptr) {
        _targetToken = object->Token();
    }
}

bool Unit::CheckCurrentEnemy() const {
    return ITargetable::IsTargetAlive(Target());
}

// Gives back this unit's share of the target's workload. Clearing the target afterwards makes a
// second call harmless, and a destroyed target is skipped because Target returns null.
void Unit::LeaveTargetAlone() {
    if (ITargetable* target = Target()) {
        target->SetWorkload(target->Workload() - 1);
    }
    SetTarget(nullptr);
}

void Unit::FindTarget() {
    if (_currentCooldown > 0.0f || _health->IsDie()) {
        return;
    }
    _currentCooldown = CooldownFindTarget;
    // Releasing before the search keeps this unit's own claim out of the workload while the
    // detector chooses, even if it picks the same target again.
    LeaveTargetAlone();
    SetTarget(_detector->GetTarget());
    if (CheckCurrentEnemy()) {
        _actionBehaviour->SetTarget(_target);
        // When the unit already attacks and the new target is in reach, the state is unchanged, so
        // its entry does not run and the attack animation is not started again.
        SetCurrentState(_actionBehaviour->CheckDistance() ? UnitBehaviourState::Attack
                                                          : UnitBehaviourState::Move);
    } else {
        SetCurrentState(UnitBehaviourState::Idle);
    }
}

void Unit::MoveUpdate() {
    if (ITargetable* target = Target()) {
        if (IDamagable* damagable = target->PeekDamagable()) {
            // Walking comes before the search: if FindTarget switches to Attack, its StopMove is
            // then the last order the mover gets this frame.
            _unitMover->Move(damagable->GetPosition(transform().position()));
        }
    }
    FindTarget();
}

void Unit::AttackUpdate() {
    // The alive check of CheckCurrentEnemy, with the target's intake kept for the look below (the reach
    // check only reads).
    ITargetable* target = Target();
    IDamagable* damagable = target != nullptr ? target->PeekDamagable() : nullptr;
    // The negated comparison also rejects a NaN percentage, which a plain test for 0 or below
    // would let through.
    if (damagable == nullptr || !(damagable->HealthPercentage() > 0.0f) ||
        !_actionBehaviour->CheckDistance()) {
        SetCurrentState(UnitBehaviourState::Idle);
        return;
    }
    const glm::vec3 position = transform().position();
    glm::vec3 look = damagable->GetPosition(position) - position;
    look.y = 0.0f;
    // With the height removed, a target directly above or below gives a zero vector, which has no
    // direction to turn to.
    if (glm::dot(look, look) <= 0.0f) {
        return;
    }
    const glm::quat& wanted = _facing.Get(look);
    // Limits the turn by frame time: at 60 frames per second a step is 3 degrees, so a half turn
    // takes about one second.
    const float step = kTurnDegreesPerSecond * gameObject().world().GetClock().deltaTime();
    transform().SetRotation(engine::Transform::RotateTowards(transform().rotation(), wanted, step));
}

void Unit::OnAttackBlow() {
    if (!_actionBehaviour) {
        return;
    }
    _actionBehaviour->Execute();
    // Read only after Execute, since the blow can change the target. With none left, the next
    // AttackUpdate returns the unit to Idle.
    ITargetable* target = Target();
    if (target == nullptr) {
        return;
    }
    const IDamagable* damagable = target->PeekDamagable();
    if (damagable == nullptr || damagable->HealthPercentage() <= 0.0f || target->Workload() <= 0) {
        // Still subject to the search cooldown and the death check, so this call may leave the
        // current target in place.
        FindTarget();
    }
}

void Unit::SetCurrentState(UnitBehaviourState state) {
    if (state == _currentState) {
        return;
    }
    // Stored before the entry code runs, because that code can read it: Deactivate, called on the
    // way into Die, depends on seeing Die here.
    _currentState = state;
    switch (state) {
        case UnitBehaviourState::Waiting:
        case UnitBehaviourState::Idle:
            _unitMover->StopMove();
            if (_animator != nullptr) {
                _animator->Idle();
            }
            break;
        case UnitBehaviourState::Move:
            if (_animator != nullptr) {
                _animator->Move();
            }
            break;
        case UnitBehaviourState::Attack:
            _unitMover->StopMove();
            if (_animator != nullptr) {
                _animator->Attack([this] { OnAttackBlow(); });
            }
            break;
        case UnitBehaviourState::Die:
            LeaveTargetAlone();
            _unitMover->StopMove();
            _unitMover->DisableCollision();
            StartDieSequence();
            break;
    }
}

// --- Death ---

void Unit::SetDieState() {
    StopListeningDeath();
    if (_currentState != UnitBehaviourState::Die) {
        SetCurrentState(UnitBehaviourState::Die);
    }
}

namespace {

// The clips are taken by value so that the coroutine owns them across the delay, when the caller's
// reference may no longer be valid.
engine::async::Task<> DieSound(std::vector<std::string> clips, engine::async::CancellationToken token) {
    co_await engine::async::DelayMs(kDieSoundDelayMs, token);
    if (!clips.empty()) {
        // One clip, chosen uniformly, as a battle sound; a single clip needs no draw.
        const int index = clips.size() > 1
                              ? engine::World::Current().GetRandom().Range(0, static_cast<int>(clips.size()))
                              : 0;
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->PlayBattleSound(clips[static_cast<std::size_t>(index)]);
        }
    }
}

}  // namespace

void Unit::StartDieSequence() {
    // Runs before OnDied, so handlers see a unit that is no longer selectable and has no buffs.
    Deactivate();
    _onDied.Invoke(*this);
    if (_animator != nullptr) {
        // The animation may finish after the unit has been destroyed, so the callback holds a Ref
        // and does nothing when it is empty.
        engine::Ref<Unit> self(this);
        _animator->Die([self] {
            if (Unit* unit = self.Get()) {
                PoolManager::SetPool(*unit);
            }
        });
    } else {
        PoolManager::SetPool(*this);
    }
    if (!_dieClip.empty()) {
        DieSound(_dieClip, engine::async::GetCancellationTokenOnDestroy(*this)).Forget();
    }
}

void Unit::OnEnemyTowerDied() {
    StopListeningEnemyTower();
    _towerEnemy = nullptr;
    // Ends the current tween and drops the death handler, so it has to come before Win starts its
    // own animation.
    Deactivate();
    if (_animator != nullptr) {
        _animator->Win();
    }
}

// --- Listening ---

void Unit::ListenEnemyTower() {
    StopListeningEnemyTower();
    if (_towerEnemy == nullptr) {
        return;
    }
    // Kept apart from _towerEnemy, which Init may point at another tower or OnEnemyTowerDied may
    // clear; removal must reach the tower that holds the handler.
    _listenedTowerRef = engine::Ref<MainTower>(_towerEnemy);
    _towerDiedHandler = _towerEnemy->Died().Add([this](BaseTower&) { OnEnemyTowerDied(); });
}

void Unit::StopListeningEnemyTower() {
    if (_towerDiedHandler != 0) {
        if (MainTower* tower = _listenedTowerRef.Get()) {
            tower->Died().Remove(_towerDiedHandler);
        }
    }
    _towerDiedHandler = 0;
    _listenedTowerRef.Reset();
}

void Unit::StopListeningDeath() {
    // An id of 0 means no handler is registered, and _health is still null if the unit is
    // destroyed before Awake.
    if (_diedHandler != 0 && _health) {
        _health->Died().Remove(_diedHandler);
    }
    _diedHandler = 0;
}

void Unit::OnDestroy() {
    StopListeningDeath();
    StopListeningEnemyTower();
}
