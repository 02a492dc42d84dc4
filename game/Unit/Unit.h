#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LookRotationMemo.h"
#include "engine/core/ObjectToken.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/Configs/Units/AssetUnitStats.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Skills/SkillType.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/PlayerType.h"
#include "game/Unit/UnitBehaviourState.h"
#include "game/Visual/DamageViewer.h"

namespace engine::nav {
class NavMeshAgent;
}
namespace Velto::Velto_Runeclash::Skills {
class ISkill;
}
namespace Velto {
class UnitBuffReceiver;
class UnitVfxsContainer;
}  // namespace Velto

class MainTower;
class ParticleController;
class TargetDetector;
class UnitAnimator;
class UnitHealth;
class UnitMover;
class UnitProperties;

// One fighter of either side, pooled. Its tower takes it from the pool and calls Init (a new life), then
// ApplySkill once per matching selected skill; from then on the unit runs by itself every frame: it searches
// a target every 0.2 s, walks to it, attacks it in step with its attack animation, and finally dies and goes
// back to the pool 2.5 s after its death (raising OnDied once per life). Parts (properties, detector, mover,
// health, buff receiver, container) are made once per object; the damage handler and the base attack anew per
// life.
class Unit : public engine::Component, public ITargetable {
public:
    static constexpr float CooldownFindTarget = 0.2f;

    ~Unit() override;

    // --- ITargetable ---
    std::shared_ptr<IDamagable> Damagable() const override { return _damagableBehaviour; }
    IDamagable* PeekDamagable() const override { return _damagableBehaviour.get(); }
    std::shared_ptr<IHealth> Health() const override;
    std::shared_ptr<Velto::IBuffable> BuffReceiver() const override { return _buffReceiver; }
    int Workload() const override { return _workload; }
    engine::Object* TargetObject() override { return this; }
    void SetWorkload(int value) override;

    // A new life: side, the opposing tower and the spawn's statistics (see the lifecycle above).
    void Init(PlayerType playerType, MainTower* towerEnemy, const Velto::Runeclash::Data::UnitStats& stats);
    // Lets one skill wrap the unit, by the trigger of the skill's configuration.
    virtual void ApplySkill(Velto::Velto_Runeclash::Skills::ISkill& skill);
    // Stops being selectable, hides its effects, drops its buffs and stops listening to its death and the
    // enemy tower (the tower calls it before it returns a removed unit to the pool).
    void Deactivate();

    // Entry 0 of the template's statistics.
    const Velto::Runeclash::Data::UnitStats& DefaultStats() const;
    // The experience a kill of this unit yields.
    int RewardExp() const;
    engine::Transform* SpawnHealthBar() const { return _spawnHealthBar; }
    const glm::vec2& SizeHealthBar() const { return _sizeHealthBar; }
    ::PlayerType GetPlayerType() const { return _playerType; }
    const std::vector<Velto::Velto_Runeclash::Skills::SkillType>& SkillsType() const { return _skillsType; }
    UnitBehaviourState CurrentState() const { return _currentState; }
    // Does nothing when unchanged; otherwise runs the new state's entry.
    void SetCurrentState(UnitBehaviourState state);
    // Selectable as a target by enemy units.
    bool IsReady() const { return _isReady; }
    engine::Event<Unit&>& OnDied() { return _onDied; }

    // The tower whose list holds the unit (set by that tower), and the unit's place in that list at the last
    // rebuild of the tower's spatial index (set by the index): the index keeps a copy of the unit's
    // readiness and Workload, which the unit updates through them on every change.
    void SetListingTower(MainTower* tower);
    void SetSearchSlot(int slot) { _searchSlot = slot; }

    // Read access for the combat code, skills and tests.
    ITargetable* Target() const;
    MainTower* TowerEnemy() const { return _towerEnemy; }
    const std::shared_ptr<UnitProperties>& Properties() const { return _properties; }
    const std::shared_ptr<UnitSystem::IAction>& ActionBehaviour() const { return _actionBehaviour; }
    const ComponentContainer& Container() const { return _container; }
    UnitAnimator* Animator() const { return _animator; }
    engine::nav::NavMeshAgent* Agent() const;
    int LifeCount() const { return _lifeCount; }
    // The world frame in which the current life began (a late bullet's effect must not reach a newer life).
    int LifeStartFrame() const { return _lifeStartFrame; }
    // While held, the tower binds no health bar to a new life (a shield skill binds it later itself).
    bool IsHealthBarHeld() const { return _healthBarHeld; }
    void SetHealthBarHeld(bool value) { _healthBarHeld = value; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    Unit();

    virtual ComponentContainer BuildContainer();
    virtual void InitBehaviour() = 0;

    // Authored fields (set by the template builder before the object awakes).
    std::shared_ptr<Velto::AssetUnitStats> _config;
    std::vector<Velto::Velto_Runeclash::Skills::SkillType> _skillsType;
    UnitAnimator* _animator = nullptr;
    DamageViewer _damageViewer;
    std::vector<std::string> _dieClip;
    engine::TemplateRef<ParticleController> _spawnEffect;
    engine::TemplateRef<ParticleController> _dieEffect;
    engine::Transform* _spawnHealthBar = nullptr;
    glm::vec2 _sizeHealthBar{1.0f, 0.15f};
    engine::Transform* _hitContactSpot = nullptr;
    Velto::UnitVfxsContainer* _vfxsContainer = nullptr;
    engine::Transform* _childRotateTransfrom = nullptr;

public:
    std::string HitClip;  // the sound of each blow or shot

protected:
    // Parts.
    std::shared_ptr<UnitProperties> _properties;
    std::shared_ptr<TargetDetector> _detector;
    std::shared_ptr<UnitMover> _unitMover;
    std::shared_ptr<UnitHealth> _health;
    std::shared_ptr<Velto::IBuffable> _buffReceiver;
    Velto::UnitBuffReceiver* _unitBuffs = nullptr;  // the same receiver, for the frame's direct call
    ComponentContainer _container;
    std::shared_ptr<UnitSystem::IAction> _actionBehaviour;
    std::shared_ptr<IDamagable> _damagableBehaviour;

private:
    friend class UnitTemplateBuilder;

    void FindTarget();
    void LeaveTargetAlone();
    bool CheckCurrentEnemy() const;
    void MoveUpdate();
    void AttackUpdate();
    void OnAttackBlow();
    void Activate();
    void SetDieState();
    void StartDieSequence();
    void OnEnemyTowerDied();
    void ListenEnemyTower();
    void StopListeningEnemyTower();
    void StopListeningDeath();
    void SetTarget(ITargetable* target);
    void SyncSearchState();

    MainTower* _towerEnemy = nullptr;
    ::PlayerType _playerType = ::PlayerType::None;
    UnitBehaviourState _currentState = UnitBehaviourState::Idle;
    ITargetable* _target = nullptr;
    std::shared_ptr<engine::ObjectToken> _targetToken;  // for targets that are scene objects
    float _currentCooldown = 0.0f;
    int _workload = 0;
    bool _isReady = false;
    int _lifeCount = 0;
    int _lifeStartFrame = 0;
    bool _healthBarHeld = false;
    engine::Event<Unit&> _onDied;
    engine::EventHandlerId _diedHandler = 0;
    engine::EventHandlerId _towerDiedHandler = 0;
    engine::Ref<MainTower> _listenedTowerRef;  // the tower may go first when the scene ends
    engine::Ref<MainTower> _listingTower;
    int _searchSlot = -1;
    engine::LookRotationMemo _facing;  // the rotation towards the target's last seen place
};
