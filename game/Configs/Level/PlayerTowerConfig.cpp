/*
 * Picks the player's tower row for a level; levels past the table keep the last row, negative ones
 * the first.
 */
#include "game/Configs/Level/PlayerTowerConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Velto::Runeclash::Data {

const TowerProperties& PlayerTowerConfig::GetConfigByGameLavel(int lvl) const {
    if (Levels.empty()) {
        throw std::out_of_range("The player tower table is empty");
    }
    return Levels[static_cast<std::size_t>(std::clamp(lvl, 0, static_cast<int>(Levels.size()) - 1))];
}

}  // namespace Velto::Runeclash::Data
