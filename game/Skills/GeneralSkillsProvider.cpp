/*
 * Listens for picks of skills and routes each by its type to die holders, players, reward manager
 * or player tower. The pick and restart handlers stay subscribed from construction until Dispose;
 * the wave handler is subscribed only by an AutoRepairBase pick and dropped again by a restart.
 * Both healing paths, the pick and the wave, end in RestoreBase. The board and the players are
 * reached through refs that are tested at each use, so a pick that finds one of them gone changes
 * nothing there.
 */
#include "game/Skills/GeneralSkillsProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "game/Players/PlayersContainer.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Velto_Runeclash::Skills {

namespace {

// Turns a percentage into a multiplier around 1: a value of 25 gives 1.25, and 0 leaves things as
// they are.
float RatioOf(const ISkill& skill) {
    return 1.0f + skill.Value() * 0.01f;
}

}  // namespace

GeneralSkillsProvider::GeneralSkillsProvider(SelectedSkillsManager* selectedSkillsManager,
                                             ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                                             PlayersContainer* playersContainer,
                                             Velto::Runeclash::Data::GameBalance* gameBalance,
                                             RoundReward::RewardManager* rewardManager,
                                             GlobalGameEventBus* eventBus)
    : _selectedSkillsManager(selectedSkillsManager),
      _resultOwnersContainer(resultOwnersContainer),
      _playersContainer(playersContainer),
      _gameBalance(gameBalance),
      _rewardManager(rewardManager),
      _eventBus(eventBus) {
    // All checks come before the first subscription, so a constructor that throws leaves no
    // handler pointing at a half-built object.
    if (selectedSkillsManager == nullptr) {
        throw engine::di::ArgumentNullException("selectedSkillsManager");
    }
    if (resultOwnersContainer == nullptr) {
        throw engine::di::ArgumentNullException("resultOwnersContainer");
    }
    if (playersContainer == nullptr) {
        throw engine::di::ArgumentNullException("playersContainer");
    }
    if (rewardManager == nullptr) {
        throw engine::di::ArgumentNullException("rewardManager");
    }
    if (eventBus == nullptr) {
        throw engine::di::ArgumentNullException("eventBus");
    }
    // The lambda captures this, so the id is kept: Dispose needs it to take exactly this handler
    // off the event.
    _addedHandler =
        _selectedSkillsManager->AddedNewSkill().Add([this](ISkill& skill) { OnSelectedNewSkill(skill); });
    _eventBus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this, &GeneralSkillsProvider::ResetValues);
}

GeneralSkillsProvider::~GeneralSkillsProvider() {
    Dispose();
}

// Must run while the selection manager and the bus still exist, since both are plain pointers used
// here. Once it has run, the flag keeps the destructor from touching them, so they may be
// destroyed between Dispose and destruction.
void GeneralSkillsProvider::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _selectedSkillsManager->AddedNewSkill().Remove(_addedHandler);
    _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this,
                               &GeneralSkillsProvider::ResetValues);
    // Done whether or not AutoRepairBase was picked this round; nothing here records whether the
    // wave handler is subscribed.
    _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundEnemyWaveReady, this,
                               &GeneralSkillsProvider::AutoRestoreBase);
}

// The ratio cases pass on a ratio computed from the skill's value alone, not from the one in
// force: picks worth 10 and later 20 send 1.1 and then 1.2, not 1.32. Cooldown differs, as it
// scales what each holder has now.
void GeneralSkillsProvider::OnSelectedNewSkill(ISkill& skill) {
    using ResultOwnerSystem::ResultOwner;
    switch (skill.SkillConfig().GetSkillType()) {
        case SkillType::Damage:
            SetOnEveryHolder(RatioOf(skill), &ResultOwner::SetBonusDamage);
            break;
        case SkillType::SpeedMove:
            SetOnEveryHolder(RatioOf(skill), &ResultOwner::SetMoveSpeed);
            break;
        case SkillType::Adrenaline:
            SetOnEveryHolder(RatioOf(skill), &ResultOwner::SetAttackSpeed);
            break;
        case SkillType::Blacksmith:
            SetOnEveryHolder(RatioOf(skill), &ResultOwner::SetRatioHealth);
            break;
        case SkillType::Cooldown:
            ReduceCooldowns(skill.Value());
            break;
        case SkillType::XpBoost:
            if (PlayersContainer* players = _playersContainer.Get()) {
                players->SetRatio(RatioOf(skill));
            }
            break;
        case SkillType::RestoreBase:
            RestoreBase(skill);
            break;
        case SkillType::HandOfMidas:
            _rewardManager->SetModifier(RatioOf(skill));
            break;
        case SkillType::AutoRepairBase:
            // The bus holds a handler once.
            _eventBus->SubscribeTo(Velto::GameEvent::RoundEnemyWaveReady, this,
                                   &GeneralSkillsProvider::AutoRestoreBase);
            break;
        // Skills of the other types have no board effect, so their picks pass through here
        // untouched.
        default:
            break;
    }
}

// The setter is a pointer to a ResultOwner member function taking a float, which lets the four
// ratio skills share one loop.
template <class Setter>
void GeneralSkillsProvider::SetOnEveryHolder(float ratio, Setter setter) {
    // Every holder listed, also one waiting in the pool: brought back this round it carries the ratio.
    if (auto* board = _resultOwnersContainer.Get()) {
        for (ResultOwnerSystem::ResultOwner* owner : board->GetResultOwners()) {
            (owner->*setter)(ratio);
        }
    }
}

// Works on the holder's current cooldown, so repeated picks compound: with a value of 20, a
// cooldown of 2 becomes 1.6 and then 1.28. A value of 100 would bring it to 0.
void GeneralSkillsProvider::ReduceCooldowns(float value) {
    if (auto* board = _resultOwnersContainer.Get()) {
        for (ResultOwnerSystem::ResultOwner* owner : board->GetResultOwners()) {
            owner->SetCooldown(owner->Cooldown() * (1.0f - value / 100.0f));
            owner->EnabledIndicatorViewerEffect();
        }
    }
}

// The configuration's concrete type decides where the name is read, as the two healing
// configurations each have their own Vfx. An empty template stands for no effect, both for another
// configuration type and for a name the templates lack.
engine::Template GeneralSkillsProvider::ConfiguredVfx(const ISkill& skill) {
    const std::string* name = nullptr;
    if (const auto* restore = dynamic_cast<const Velto::RestoreBaseSkillConfig*>(&skill.SkillConfig())) {
        name = &restore->Vfx;
    } else if (const auto* repair =
                   dynamic_cast<const Velto::AutoRepairBaseSkillConfig*>(&skill.SkillConfig())) {
        name = &repair->Vfx;
    }
    if (name == nullptr) {
        return {};
    }
    const engine::TemplateRef<ParticleController>* found = EffectTemplates::Find(*name);
    return found != nullptr ? found->get() : engine::Template{};
}

MainTower* GeneralSkillsProvider::PlayerTower() const {
    PlayersContainer* players = _playersContainer.Get();
    return players != nullptr ? players->PlayerTower() : nullptr;
}

// Heals by a share of the initial health, not of what is missing: a value of 20 on a tower with
// 500 initial health asks for 100. It doesn't test for full health, so a direct pick still plays
// its effect then; AutoRestoreBase makes that test itself.
void GeneralSkillsProvider::RestoreBase(const ISkill& skill) {
    MainTower* tower = PlayerTower();
    if (tower == nullptr || !tower->Health()) {
        return;
    }
    const std::shared_ptr<IHealth> health = tower->Health();
    health->Increase(skill.Value() * 0.01f * health->InitialHealth());
    // An empty template counts as false, so a skill without an effect still heals. A source that
    // has been set replaces the configured effect completely, even when it returns an empty
    // template.
    if (const engine::Template vfx = _vfxSource ? _vfxSource(skill) : ConfiguredVfx(skill)) {
        PoolManager::GetPool(vfx, tower->transform().position());
    }
}

void GeneralSkillsProvider::AutoRestoreBase(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    // The skill is looked up at each wave instead of being kept from the pick, so the heal uses
    // its present value and stops once the selection no longer holds it.
    const std::shared_ptr<ISkill> skill = _selectedSkillsManager->GetSpellByType(SkillType::AutoRepairBase);
    if (!skill) {
        return;
    }
    MainTower* tower = PlayerTower();
    // A tower at exactly its initial health is passed over, so neither heal nor effect happens at
    // a wave end without damage.
    if (tower == nullptr || !tower->Health() ||
        tower->Health()->CurrentHealth() == tower->Health()->InitialHealth()) {
        return;
    }
    RestoreBase(*skill);
}

// 1 is the neutral value of each multiplier written here. Unsubscribing keeps later waves from
// calling AutoRestoreBase until the skill is picked again.
void GeneralSkillsProvider::ResetValues(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _rewardManager->SetModifier(1.0f);
    _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundEnemyWaveReady, this,
                               &GeneralSkillsProvider::AutoRestoreBase);
    // A holder left in the pool this round would bring the round's ratios and effect into the next one.
    if (auto* board = _resultOwnersContainer.Get()) {
        for (ResultOwnerSystem::ResultOwner* owner : board->GetResultOwners()) {
            owner->SetBonusDamage(1.0f);
            owner->SetMoveSpeed(1.0f);
            owner->SetAttackSpeed(1.0f);
            owner->SetRatioHealth(1.0f);
            owner->EnabledIndicatorViewerEffect(false);
        }
    }
}

}  // namespace Velto::Velto_Runeclash::Skills
