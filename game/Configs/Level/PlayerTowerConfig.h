#pragma once

#include <vector>

#include "game/Configs/Level/TowerProperties.h"

namespace Velto::Runeclash::Data {

// The player's tower health by player level.
class PlayerTowerConfig {
public:
    std::vector<TowerProperties> Levels;

    // The entry at lvl clamped to the table (the table must not be empty).
    const TowerProperties& GetConfigByGameLavel(int lvl) const;
};

}  // namespace Velto::Runeclash::Data
