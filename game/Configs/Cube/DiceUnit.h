#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Configs/Units/AssetUnitStats.h"

namespace Velto::Runeclash::Data {

// One unit a die can spawn. Sprites and the template are named resources.
struct DiceUnit {
    std::string NameForGoogleSheets;  // the unit's row name in the "Units" sheet
    int Id = -1;                      // 1, 2 or 3: rarity + 1
    std::string UnitName;
    std::string UnitDescription;
    std::string UnitPrefab;  // unit template name
    std::vector<std::string> MenuIcons;
    std::string IconOnDice;
    std::string WeaponButtonIcon;
    std::string NextUnitIcon;
    std::string UpgradeUnlockIcon;
    std::string UpgradeLockIcon;
    std::shared_ptr<Velto::AssetUnitStats> Data;  // statistics per unit level
};

}  // namespace Velto::Runeclash::Data
