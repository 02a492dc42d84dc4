#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/di/Args.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"

class RoundDataManager;
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class PlayerSave;
}
namespace Velto::Velto_Runeclash::Skills {
class OpenSkillManager;
class SelectedSkillsManager;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash {

// Builds the upgrade offers of a round: new-die cards, side cards that add units to faces of a die on the
// board, and skill cards. Every card is a fresh copy of a template of the battle upgrades. Bound in the game
// scene: it holds the scene's board, dice configurations and skills.
//
//   auto offer = solver.GetUpgrades(TypeTriggerUpgrade::Classic, 3);   // three cards in display order
//   solver.RefreshLastPicked({offer[1]});                               // the player took the second
//
// The virtual operations let a screen's test offer cards of its own.
class UpgradeSolver {
public:
    using CardList = BattleUpgradesConfig::CardList;
    using Inject = engine::di::Args<GlobalGameEventBus*, Velto_Runeclash::Skills::OpenSkillManager*,
                                    Velto_Runeclash::Skills::SelectedSkillsManager*, BattleUpgradesConfig*,
                                    RoundDataManager*, Data::PlayerSave*,
                                    ResultOwnerSystem::ResultOwnersContainer*, DiceConfigsController*>;

    // Collaborators are taken unchecked.
    UpgradeSolver(GlobalGameEventBus* eventBus, Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                  Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                  BattleUpgradesConfig* upgradesConfig, RoundDataManager* roundDataManager,
                  Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                  DiceConfigsController* diceConfigsController);
    virtual ~UpgradeSolver() = default;

    // The offer of that kind for `count` card slots, in display order; it is also appended to the cards
    // built this run. Kinds other than Classic, Cube and Special raise std::out_of_range naming
    // "typeUpgrade".
    virtual CardList GetUpgrades(TypeTriggerUpgrade typeUpgrade, int count);
    // The picked cards replace the cards built so far, in the given order.
    virtual void RefreshLastPicked(const CardList& picked);

private:
    GlobalGameEventBus* _eventBus;
    Velto_Runeclash::Skills::OpenSkillManager* _openSkillManager;
    Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager;
    BattleUpgradesConfig* _upgradesConfig;
    RoundDataManager* _roundDataManager;
    Data::PlayerSave* _playerSave;
    ResultOwnerSystem::ResultOwnersContainer* _board;
    DiceConfigsController* _diceConfigsController;
    std::map<int, int> _cubePoints;  // die id -> that die's point budget for the offer being built
};

}  // namespace Velto::Runeclash
