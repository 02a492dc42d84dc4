#include "game/ImplRuneclash/UpgradeSolver.h"

#include <stdexcept>

namespace Velto::Runeclash {

UpgradeSolver::UpgradeSolver(GlobalGameEventBus* eventBus,
                             Velto_Runeclash::Skills::OpenSkillManager* openSkillManager,
                             Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager,
                             BattleUpgradesConfig* upgradesConfig, RoundDataManager* roundDataManager,
                             Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                             DiceConfigsController* diceConfigsController)
    : _eventBus(eventBus),
      _openSkillManager(openSkillManager),
      _selectedSkillsManager(selectedSkillsManager),
      _upgradesConfig(upgradesConfig),
      _roundDataManager(roundDataManager),
      _playerSave(playerSave),
      _board(board),
      _diceConfigsController(diceConfigsController) {}

UpgradeSolver::CardList UpgradeSolver::GetUpgrades(TypeTriggerUpgrade typeUpgrade, int /*count*/) {
    if (typeUpgrade != TypeTriggerUpgrade::Classic && typeUpgrade != TypeTriggerUpgrade::Cube &&
        typeUpgrade != TypeTriggerUpgrade::Special) {
        throw std::out_of_range("typeUpgrade");
    }
    return {};
}

void UpgradeSolver::RefreshLastPicked(const CardList& picked) {
    if (_upgradesConfig == nullptr) {
        return;
    }
    _upgradesConfig->ClearLastPickedList();
    _upgradesConfig->SetLastPicked(picked);
}

}  // namespace Velto::Runeclash
