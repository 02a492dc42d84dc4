#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "game/Utils/GameEvent.h"

class RoundDataManager;
namespace Velto {
class BattleUpgradesConfig;
class DiceUpgradeConfigBase;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash {

// Applies the picked upgrade cards to the board. Sits on the board's object beside ResultOwnersContainer.
// On RoundUpgradePicked it walks the picked cards (the battle upgrades' last picked list): a new-die card
// brings its die onto the board unless it is there already, a side card raises the counts of the faces it
// names on its board die and plays the die's upgrade effect, a skill card selects its skill. Then the list is
// emptied, RoundUpgradeReceived (no payload) is sent and every die holder's countdown starts. A card that
// fails to apply is reported as an unobserved error; the rest still apply and RoundUpgradeReceived is still
// sent, so the paused round always resumes.
class BattleUpgradeHandler final : public engine::Component, public engine::di::IInjectable {
public:
    BattleUpgradeHandler() = default;

    void InjectFrom(engine::di::Container& container) override;

    // Subscribes to the bus. A missing skills manager raises engine::di::ArgumentNullException naming
    // "selectedSkillsManager".
    void Construct(GlobalGameEventBus* eventBus,
                   Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                   BattleUpgradesConfig* upgradesConfig, RoundDataManager* roundDataManager);

    void ReceiveRoundUpgradePicked(GameEvent e, const std::any& payload);

    void OnDestroy() override;

private:
    void Apply(const DiceUpgradeConfigBase& card, ResultOwnerSystem::ResultOwnersContainer& board);
    void StartTimers(ResultOwnerSystem::ResultOwnersContainer& board);
    void Unsubscribe();

    GlobalGameEventBus* _eventBus = nullptr;
    Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;
    BattleUpgradesConfig* _upgradesConfig = nullptr;
    RoundDataManager* _roundDataManager = nullptr;
    bool _subscribed = false;
};

}  // namespace Velto::Runeclash
