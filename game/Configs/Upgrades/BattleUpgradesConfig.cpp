/*
 * Finds card templates by trigger kind and gathers offered cards until they are cleared.
 */
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"

namespace Velto {

std::shared_ptr<DiceUpgradeConfigBase> BattleUpgradesConfig::GetConfig(TypeTriggerUpgrade type) const {
    for (const auto& pack : _packUpgrades) {
        if (pack.Type == type) {
            return pack.Upgrade;
        }
    }
    return nullptr;
}

// Appends rather than replaces, so successive offers pile up, repeats included, until
// ClearLastPickedList.
void BattleUpgradesConfig::SetLastPicked(const CardList& cards) {
    _lastPicked.insert(_lastPicked.end(), cards.begin(), cards.end());
}

void BattleUpgradesConfig::ClearLastPickedList() {
    _lastPicked.clear();
}

}  // namespace Velto
