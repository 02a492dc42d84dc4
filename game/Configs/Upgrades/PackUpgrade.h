#pragma once

#include <memory>

#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"

namespace Velto {

// A card template and the lottery kind it stands for.
struct PackUpgrade {
    TypeTriggerUpgrade Type = TypeTriggerUpgrade::Classic;
    std::shared_ptr<DiceUpgradeConfigBase> Upgrade;
};

}  // namespace Velto
