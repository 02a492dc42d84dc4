#pragma once

#include <vector>

#include "game/Configs/Level/EnemiesWavePropirty.h"

namespace Velto::Runeclash::Data {

// One enemy wave, spawned all at once at the enemy's tower.
struct EnemiesWave {
    std::vector<EnemiesWavePropirty> Propirties;
    float DelayStart = 0.0f;  // seconds after which the next wave may come when waves advance on a timer
};

}  // namespace Velto::Runeclash::Data
