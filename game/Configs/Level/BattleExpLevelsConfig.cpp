/*
 * Looks up the row of an in-round level, holding out-of-range levels at the table's ends: with 5
 * rows, level 9 reads row 4.
 */
#include "game/Configs/Level/BattleExpLevelsConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Velto::Runeclash::Data {

const BattleExpStats& BattleExpLevelsConfig::GetByBattleLvl(int lvl) const {
    if (Stats.empty()) {
        throw std::out_of_range("The in-round experience table is empty");
    }
    if (lvl < 0) {
        return Stats.front();
    }
    return Stats[static_cast<std::size_t>(std::min(lvl, static_cast<int>(Stats.size()) - 1))];
}

}  // namespace Velto::Runeclash::Data
