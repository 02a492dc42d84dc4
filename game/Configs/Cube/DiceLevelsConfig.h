#pragma once

#include <vector>

#include "game/Configs/Cube/DiceStats.h"

namespace Velto {

// Cooldown and experience cap per die level row.
class DiceLevelsConfig {
public:
    std::vector<Runeclash::Data::DiceStats> Stats;
};

}  // namespace Velto
