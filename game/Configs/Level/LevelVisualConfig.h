#pragma once

#include <string>
#include <vector>

#include "game/Configs/Level/TowerProperties.h"

namespace Velto::Runeclash::Data {

// The era scenery and the enemy tower's health per level.
class LevelVisualConfig {
public:
    std::vector<std::string> Environments;  // scenery template names; only the first is built
    std::vector<TowerProperties> EnemyTowers;

    // The entry at lvl clamped to the table (the table must not be empty).
    const TowerProperties& GetConfigByGameLevel(int lvl) const;
};

}  // namespace Velto::Runeclash::Data
