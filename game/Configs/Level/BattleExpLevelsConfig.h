#pragma once

#include <vector>

#include "game/Configs/Level/BattleExpStats.h"

namespace Velto::Runeclash::Data {

// The experience cap of each in-round level; in-round levels count from 0.
class BattleExpLevelsConfig {
public:
    std::vector<BattleExpStats> Stats;

    // Entry 0 for a negative level, else the entry at min(lvl, count - 1) (the list must not be empty).
    const BattleExpStats& GetByBattleLvl(int lvl) const;
};

}  // namespace Velto::Runeclash::Data
