#pragma once

#include <climits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "game/Configs/Cube/DiceIconsConfig.h"
#include "game/Configs/Cube/DiceLevelsConfig.h"
#include "game/Configs/Cube/DiceSidesConfig.h"
#include "game/Configs/Cube/DiceStats.h"
#include "game/Configs/Cube/DiceUnit.h"
#include "game/Configs/Cube/DiceUnitsConfig.h"
#include "game/Configs/Cube/TypeDice.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Runeclash::Data {

// One die in one era: its faces, units and level table, with the lookups the board and screens use.
// Die levels count from 1; every per-level table is read at row min(max(level, 1), rows) - 1.
class DiceConfig {
public:
    static constexpr int kNotComputed = INT_MIN;
    static constexpr int kNeverUnlocked = INT_MAX;

    int Id = 0;
    Data::TypeDice TypeDice = Data::TypeDice::blue;
    int SideCount = 6;
    std::shared_ptr<Velto::DiceIconsConfig> DiceIconsConfig;
    std::shared_ptr<Velto::DiceUnitsConfig> DiceUnitsConfig;
    std::shared_ptr<Velto::DiceLevelsConfig> DiceLevelsConfig;
    std::shared_ptr<Velto::DiceSidesConfig> DiceSidesConfig;
    std::string Material;          // material of the die's model in the previews
    glm::vec4 ColorVFX{1.0f};      // colour of the appearance effects
    std::string OpenExplosionVFX;  // effect template played when the die is won
    glm::vec4 StarColor{1.0f};     // colour of the stars on the die's card

    Velto_Runeclash::Skills::TypeResource TypeResource() const { return _typeResource; }
    void SetTypeResource(Velto_Runeclash::Skills::TypeResource value) { _typeResource = value; }

    DiceStats GetDiceStatsByLvl(int lvl) const;
    // One unit id (rarity + 1) per face.
    std::vector<int> GetSideIdsByLvl(int lvl) const;
    // The face's count, at least 1.
    int GetSpawnCount(int lvl, int sideId) const;
    // None when the face's unit is not in the unit list.
    const DiceUnit* GetUnitBySide(int lvl, int idx) const;
    const DiceUnit* GetUnitById(int id) const;
    // The unit's 1-based position in the unit list (its point cost); 1 when absent.
    int GetPointsByUnitID(int id) const;
    // 1 + the first level row where a face holds the unit; kNeverUnlocked when none does. Cached.
    int GetUnitUnlockLevel(int unitId) const;
    bool IsUnitUnlocked(int unitId, int lvl) const;
    // (units unlocked at lvl) - 1; -1 when none.
    int GetBestUnlockUnitsIndex(int lvl) const;
    // All zero when no unit has that id.
    UnitStats GetUnitStatsByLvl(int unitId, int lvl) const;
    // Below the top level (face table height, or a unit's last statistics entry if later). Cached.
    bool IsDiceUpgradable(int currentLvl) const;
    // nextLvl == INT_MIN means curLevel + 1.
    UnitStats GetUnitStatsDiffByLvl(int unitId, int curLevel, int nextLvl = INT_MIN) const;
    DiceStats GetDiceStatsDiffByLvl(int curLevel, int nextLvl = INT_MIN) const;

    // The row a level reads in a table of `rows` rows.
    static int LevelRow(int lvl, int rows);

private:
    int MaxLevel() const;

    Velto_Runeclash::Skills::TypeResource _typeResource = Velto_Runeclash::Skills::TypeResource::Blue;
    // Filled on first use, never cleared: the screens ask for these many times a frame.
    mutable int _cachedMaxLvl = kNotComputed;
    mutable std::unordered_map<int, int> _cachedUnitUnlockLvl;
};

}  // namespace Velto::Runeclash::Data
