/*
 * Answers the upgrade pages' questions about dice by reading through pointers that may be null,
 * with a neutral reply for a null one: level 1, no experience, not owned, no dice. Nothing is
 * cached, so an answer follows the save and the configurations as they stand at the call.
 */
#include "game/UI/Upgrade/UpgradeCollaborators.h"

#include <algorithm>

#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/Currency/ResourceController.h"

namespace Velto::Runeclash::UI {

int UpgradeCollaborators::LevelRows(const Data::DiceConfig& dice) {
    return dice.DiceLevelsConfig ? static_cast<int>(dice.DiceLevelsConfig->Stats.size()) : 0;
}

int UpgradeCollaborators::Level(const Data::DiceConfig& dice) const {
    const int saved = playerSave != nullptr ? playerSave->GetDiceUpgradeLvl(dice.Id) : 1;
    // The inner max keeps the upper bound at 1 for a die without level rows, as std::clamp needs
    // low <= high. With 5 rows a saved 9 reads as 5 and a saved 0 as 1.
    return std::clamp(saved, 1, std::max(LevelRows(dice), 1));
}

int UpgradeCollaborators::Experience(const Data::DiceConfig& dice) const {
    return resourceController != nullptr ? resourceController->Get(dice.TypeResource()) : 0;
}

bool UpgradeCollaborators::Owns(int diceId) const {
    return playerSave != nullptr && playerSave->HasDice(diceId);
}

std::shared_ptr<Data::DiceConfig> UpgradeCollaborators::DiceAt(int index) const {
    if (diceConfigsController == nullptr || index < 0) {
        return nullptr;
    }
    return diceConfigsController->GetCurrentDiceConfigByIndex(index);
}

int UpgradeCollaborators::DiceCount() const {
    return diceConfigsController != nullptr
               ? static_cast<int>(diceConfigsController->DiceConfigsDatas().size())
               : 0;
}

std::vector<std::shared_ptr<Data::DiceConfig>> UpgradeCollaborators::OwnedDice(int diceId,
                                                                               int& position) const {
    std::vector<std::shared_ptr<Data::DiceConfig>> owned;
    position = -1;
    for (int i = 0; i < DiceCount(); ++i) {
        auto dice = DiceAt(i);
        if (dice == nullptr || !Owns(dice->Id)) {
            continue;
        }
        if (dice->Id == diceId) {
            // The size before the push is the index this die is about to take. Skipped dice leave
            // no gap: with only the first and third dice owned, the third gets position 1.
            position = static_cast<int>(owned.size());
        }
        owned.push_back(std::move(dice));
    }
    return owned;
}

}  // namespace Velto::Runeclash::UI
