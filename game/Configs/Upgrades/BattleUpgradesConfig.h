#pragma once

#include <memory>
#include <vector>

#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/Configs/Upgrades/PackUpgrade.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"

namespace Velto {

// The upgrade-card templates, and the cards of the offers built in this run (never saved).
class BattleUpgradesConfig {
public:
    using CardList = std::vector<std::shared_ptr<DiceUpgradeConfigBase>>;

    // The template of the first pack of that kind; none when there is no such pack.
    std::shared_ptr<DiceUpgradeConfigBase> GetConfig(TypeTriggerUpgrade type) const;
    void SetLastPicked(const CardList& cards);
    void ClearLastPickedList();
    const CardList& GetAllUpgrades() const { return _lastPicked; }

    const std::vector<PackUpgrade>& PackUpgrades() const { return _packUpgrades; }
    void SetPackUpgrades(std::vector<PackUpgrade> packs) { _packUpgrades = std::move(packs); }

private:
    std::vector<PackUpgrade> _packUpgrades;
    CardList _lastPicked;
};

}  // namespace Velto
