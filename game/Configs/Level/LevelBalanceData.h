#pragma once

#include <vector>

#include "game/Configs/Level/EnemiesWave.h"

namespace Velto::Runeclash::Data {

// The enemy waves of one level, in the order they come.
struct LevelBalanceData {
    std::vector<EnemiesWave> EnemiesWaves;
};

}  // namespace Velto::Runeclash::Data
