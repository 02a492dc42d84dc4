/*
 * Turns a die level, a face or a unit id into faces, spawn counts, statistics and unlock levels by
 * reading the die's shared tables. A level first becomes a row through LevelRow; a face's cell in
 * that row gives a rarity, and rarity + 1 is the id looked up in the unit list. Unlock levels come
 * from searching the same face table, and unit statistics and the top level are counted from them.
 * Found unlock levels and the top level are kept after first use, so the tables have to be filled
 * before the first query and left unchanged afterwards.
 */
#include "game/Configs/Cube/DiceConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Velto::Runeclash::Data {

namespace {

const Velto::DiceSidesConfig& Sides(const std::shared_ptr<Velto::DiceSidesConfig>& sides) {
    if (!sides) {
        throw std::logic_error("DiceConfig has no DiceSidesConfig");
    }
    return *sides;
}

void CheckFace(int face, int width) {
    if (face < 0 || face >= width) {
        throw std::out_of_range("Face index " + std::to_string(face) + " is outside the die's " +
                                std::to_string(width) + " faces");
    }
}

}  // namespace

// Clamps at both ends, so with 10 rows level 0 reads row 0, level 4 row 3 and level 15 row 9. An
// empty table has no row to clamp to and throws instead.
int DiceConfig::LevelRow(int lvl, int rows) {
    if (rows <= 0) {
        throw std::out_of_range("A die's level table is empty");
    }
    return std::min(std::max(lvl, 1), rows) - 1;
}

DiceStats DiceConfig::GetDiceStatsByLvl(int lvl) const {
    if (!DiceLevelsConfig) {
        throw std::logic_error("DiceConfig has no DiceLevelsConfig");
    }
    const auto& stats = DiceLevelsConfig->Stats;
    return stats[static_cast<std::size_t>(LevelRow(lvl, static_cast<int>(stats.size())))];
}

std::vector<int> DiceConfig::GetSideIdsByLvl(int lvl) const {
    const auto& table = Sides(DiceSidesConfig).TypeUnit;
    const glm::ivec2 size = table.Size();
    const int row = LevelRow(lvl, size.y);
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(std::max(size.x, 0)));
    for (int x = 0; x < size.x; ++x) {
        ids.push_back(static_cast<int>(table(x, row)) + 1);
    }
    return ids;
}

// sideId is a face index from 0, not a unit id. A cell holding 0 or less still yields 1.
int DiceConfig::GetSpawnCount(int lvl, int sideId) const {
    const auto& table = Sides(DiceSidesConfig).Count;
    CheckFace(sideId, table.Size().x);
    return std::max(table(sideId, LevelRow(lvl, table.Size().y)), 1);
}

const DiceUnit* DiceConfig::GetUnitBySide(int lvl, int idx) const {
    const auto& table = Sides(DiceSidesConfig).TypeUnit;
    CheckFace(idx, table.Size().x);
    return GetUnitById(static_cast<int>(table(idx, LevelRow(lvl, table.Size().y))) + 1);
}

// The pointer leads into the unit list, so it is good only while that list exists unmodified.
const DiceUnit* DiceConfig::GetUnitById(int id) const {
    if (!DiceUnitsConfig) {
        return nullptr;
    }
    for (const auto& unit : DiceUnitsConfig->Units) {
        if (unit.Id == id) {
            return &unit;
        }
    }
    return nullptr;
}

int DiceConfig::GetPointsByUnitID(int id) const {
    if (DiceUnitsConfig) {
        const auto& units = DiceUnitsConfig->Units;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i].Id == id) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 1;
}

int DiceConfig::GetUnitUnlockLevel(int unitId) const {
    if (const auto cached = _cachedUnitUnlockLvl.find(unitId); cached != _cachedUnitUnlockLvl.end()) {
        return cached->second;
    }
    const auto& table = Sides(DiceSidesConfig).TypeUnit;
    const glm::ivec2 size = table.Size();
    // Rows are scanned from the lowest level up, so the first match is the earliest one: a unit
    // first seen in row 3 unlocks at level 4.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (static_cast<int>(table(x, y)) + 1 == unitId) {
                _cachedUnitUnlockLvl[unitId] = y + 1;
                return y + 1;
            }
        }
    }
    return kNeverUnlocked;
}

bool DiceConfig::IsUnitUnlocked(int unitId, int lvl) const {
    return lvl >= GetUnitUnlockLevel(unitId);
}

// Counts units rather than finding one, so it is the last unlocked unit's index only if the list
// is in unlock order. Unlocks at 1, 4 and 8 give 1 at level 5.
int DiceConfig::GetBestUnlockUnitsIndex(int lvl) const {
    int unlocked = 0;
    if (DiceUnitsConfig) {
        for (const auto& unit : DiceUnitsConfig->Units) {
            if (GetUnitUnlockLevel(unit.Id) <= lvl) {
                ++unlocked;
            }
        }
    }
    return unlocked - 1;
}

UnitStats DiceConfig::GetUnitStatsByLvl(int unitId, int lvl) const {
    const DiceUnit* unit = GetUnitById(unitId);
    if (unit == nullptr) {
        return UnitStats{};
    }
    if (!unit->Data || unit->Data->Stats.empty()) {
        throw std::out_of_range("Unit " + std::to_string(unitId) + " of die " + std::to_string(Id) +
                                " has no statistics");
    }
    // Unit statistics start at the unlock level: with unlock 3 and 4 entries, level 5 reads entry
    // 2 and level 9 stays on entry 3.
    const int unlock = GetUnitUnlockLevel(unitId);
    // A unit no face carries reads its first entry (the difference would overflow).
    const long long offset = static_cast<long long>(lvl) - unlock;
    const int count = static_cast<int>(unit->Data->Stats.size());
    const int index = offset > 0 ? static_cast<int>(std::min<long long>(offset, count - 1)) : 0;
    return (*unit->Data)[index];
}

int DiceConfig::MaxLevel() const {
    if (_cachedMaxLvl == kNotComputed) {
        int top = Sides(DiceSidesConfig).TypeUnit.Size().y;
        if (DiceUnitsConfig) {
            for (const auto& unit : DiceUnitsConfig->Units) {
                const int unlock = GetUnitUnlockLevel(unit.Id);
                // kNeverUnlocked is INT_MAX, so adding an entry count to it would overflow.
                if (unlock == kNeverUnlocked) {
                    continue;
                }
                const int entries = unit.Data ? static_cast<int>(unit.Data->Stats.size()) : 0;
                // Entry 0 belongs to the unlock level, hence the - 1: 12 entries from level 4 last
                // until level 15.
                top = std::max(top, entries + unlock - 1);
            }
        }
        _cachedMaxLvl = top;
    }
    return _cachedMaxLvl;
}

bool DiceConfig::IsDiceUpgradable(int currentLvl) const {
    return currentLvl < MaxLevel();
}

UnitStats DiceConfig::GetUnitStatsDiffByLvl(int unitId, int curLevel, int nextLvl) const {
    if (nextLvl == INT_MIN) {
        nextLvl = curLevel + 1;
    }
    if (curLevel == nextLvl) {
        return UnitStats{};
    }
    return GetUnitStatsByLvl(unitId, nextLvl) - GetUnitStatsByLvl(unitId, curLevel);
}

DiceStats DiceConfig::GetDiceStatsDiffByLvl(int curLevel, int nextLvl) const {
    if (nextLvl == INT_MIN) {
        nextLvl = curLevel + 1;
    }
    if (curLevel == nextLvl) {
        return DiceStats{};
    }
    return GetDiceStatsByLvl(nextLvl) - GetDiceStatsByLvl(curLevel);
}

}  // namespace Velto::Runeclash::Data
