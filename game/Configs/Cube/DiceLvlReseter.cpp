/*
 * Puts owned dice back to level 1 and moves them to the configuration of the current era.
 * UpdateEvolutionAllDice walks the controller's own list and resets each die the manager reports
 * as owned; the reset writes the level, empties the resource and then switches the configuration.
 * The thresholds manager must already report the new era, since the selection reads it.
 */
#include "game/Configs/Cube/DiceLvlReseter.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto {

DiceLvlReseter::DiceLvlReseter(DiceConfigsController* diceConfigsController,
                               Velto_Runeclash::Skills::IResourceController* resourceController,
                               Runeclash::Data::DiceManager* diceManager,
                               Runeclash::Data::ThresholdEvolutionsManager* thresholdEvolutionsManager)
    : _diceConfigsController(diceConfigsController),
      _resourceController(resourceController),
      _diceManager(diceManager),
      _thresholdEvolutionsManager(thresholdEvolutionsManager) {
    if (_diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
    if (_resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    if (_diceManager == nullptr) {
        throw engine::di::ArgumentNullException("diceManager");
    }
    if (_thresholdEvolutionsManager == nullptr) {
        throw engine::di::ArgumentNullException("thresholdEvolutionsManager");
    }
}

void DiceLvlReseter::UpdateEvolutionAllDice() {
    for (auto& data : _diceConfigsController->DiceConfigsDatas()) {
        // Dice not owned are skipped and keep their earlier selection.
        if (_diceManager->HasDice(data.Id())) {
            ResetLevelUpgradeCube(data);
        }
    }
}

void DiceLvlReseter::ResetLevelUpgradeCube(DiceConfigsData& data) {
    _diceManager->SetDiceUpgradeLvl(data.Id(), 1);
    // The colour of the old era's configuration: its experience goes back to 0.
    if (const auto& current = data.GetCurrentConfig()) {
        const auto colour = current->TypeResource();
        // Adds the negated balance: with 30 held, it adds -30.
        _resourceController->Add(colour, -_resourceController->Get(colour));
    }
    // Has to come last, because it replaces the configuration whose colour was just read.
    data.SetCurrentConfig(*_thresholdEvolutionsManager);
}

}  // namespace Velto
