/*
 * Picks a level's enemy tower row; with 3 rows, level -1 reads row 0 and level 7 reads row 2.
 */
#include "game/Configs/Level/LevelVisualConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Velto::Runeclash::Data {

const TowerProperties& LevelVisualConfig::GetConfigByGameLevel(int lvl) const {
    if (EnemyTowers.empty()) {
        throw std::out_of_range("The enemy tower table is empty");
    }
    return EnemyTowers[static_cast<std::size_t>(
        std::clamp(lvl, 0, static_cast<int>(EnemyTowers.size()) - 1))];
}

}  // namespace Velto::Runeclash::Data
