#pragma once

#include <any>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/di/Args.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class GameBalance;
}
namespace Velto::Velto_Runeclash::RoundReward {
class RewardManager;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
class MainTower;
class PlayersContainer;

namespace Velto::Velto_Runeclash::Skills {

class ISkill;
class SelectedSkillsManager;

// The board skills: each pick of one of them changes, at once, every die holder the board lists (its
// ratios or its cooldown), the experience ratio of enemy kills, the player tower's health or the round
// reward's multiplier. AutoRepairBase heals the hurt player tower at every wave end. Leaving the round
// (RoundRequestRestart) undoes what would outlast it: the reward multiplier, the wave handler, and on every
// listed holder (also those waiting in the pool) the four ratios and the Cooldown indicator effect. The
// cooldowns themselves are read again from the dice at the next round's start.
//
// The game scene builds it as soon as its container is built, so it hears every pick of every round.
class GeneralSkillsProvider {
public:
    using Inject = engine::di::Args<SelectedSkillsManager*, ResultOwnerSystem::ResultOwnersContainer*,
                                    PlayersContainer*, Velto::Runeclash::Data::GameBalance*,
                                    RoundReward::RewardManager*, GlobalGameEventBus*>;
    // Throws an argument-null error naming the first missing collaborator (the balance may be missing: it
    // is not used).
    GeneralSkillsProvider(SelectedSkillsManager* selectedSkillsManager,
                          ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                          PlayersContainer* playersContainer,
                          Velto::Runeclash::Data::GameBalance* gameBalance,
                          RoundReward::RewardManager* rewardManager, GlobalGameEventBus* eventBus);
    ~GeneralSkillsProvider();
    GeneralSkillsProvider(const GeneralSkillsProvider&) = delete;
    GeneralSkillsProvider& operator=(const GeneralSkillsProvider&) = delete;

    // The effect a healing skill plays at the player tower: the one its configuration's Vfx names among the
    // game's effect templates (none when it names none the game has), unless a source is set here.
    using VfxSource = std::function<engine::Template(const ISkill&)>;
    void SetVfxSource(VfxSource source) { _vfxSource = std::move(source); }

    void OnSelectedNewSkill(ISkill& skill);
    // RoundEnemyWaveReady while AutoRepairBase is selected.
    void AutoRestoreBase(Velto::GameEvent e, const std::any& payload);
    // RoundRequestRestart.
    void ResetValues(Velto::GameEvent e, const std::any& payload);
    // With the scene's container. Repeated calls do nothing.
    void Dispose();

private:
    template <class Setter>
    void SetOnEveryHolder(float ratio, Setter setter);
    void ReduceCooldowns(float value);
    void RestoreBase(const ISkill& skill);
    MainTower* PlayerTower() const;
    static engine::Template ConfiguredVfx(const ISkill& skill);

    SelectedSkillsManager* _selectedSkillsManager;
    engine::Ref<ResultOwnerSystem::ResultOwnersContainer> _resultOwnersContainer;
    engine::Ref<PlayersContainer> _playersContainer;
    [[maybe_unused]] Velto::Runeclash::Data::GameBalance*
        _gameBalance;  // taken with the others; no board skill reads it
    RoundReward::RewardManager* _rewardManager;
    GlobalGameEventBus* _eventBus;
    engine::EventHandlerId _addedHandler = 0;
    bool _disposed = false;
    VfxSource _vfxSource;
};

}  // namespace Velto::Velto_Runeclash::Skills
