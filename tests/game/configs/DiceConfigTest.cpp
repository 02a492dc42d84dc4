/*
 * Checks the lookups of a die's configuration and of the level tables against small tables built
 * in code, with no file read. MakeDie assembles a die whose numbers follow from row and face, so
 * the expected results can be worked out by hand. A die's levels count from 1 and its rows from 0,
 * so level 4 reads row 3, and a level outside the table takes the nearest row.
 */
#include <climits>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Level/BattleExpLevelsConfig.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Configs/Level/PlayerTowerConfig.h"

namespace {

using Velto::DiceSidesConfig;
using Velto::Runeclash::Data::DiceConfig;
using Velto::Runeclash::Data::DiceStats;
using Velto::Runeclash::Data::DiceUnit;
using Velto::Runeclash::Data::UnitStats;
using Rare = Velto::DiceSidesConfig::UnitRare;

UnitStats StatsWithHealth(float health) {
    UnitStats stats;
    stats.Health = health;
    // Follows health, so that a step of 1 in health is a step of 0.1 in damage.
    stats.Damage = health / 10.0f;
    stats.Armor = 3.0f;
    return stats;
}

DiceUnit Unit(int id, int entries) {
    DiceUnit unit;
    unit.Id = id;
    unit.Data = std::make_shared<Velto::AssetUnitStats>();
    for (int i = 0; i < entries; ++i) {
        // Unit 2 with three entries gets health 200, 201 and 202, so a value tells both the unit
        // and the entry.
        unit.Data->Stats.push_back(StatsWithHealth(100.0f * static_cast<float>(id) + static_cast<float>(i)));
    }
    return unit;
}

// A 6 x 10 die: unit A everywhere, unit B from level row 3 (level 4) on face 5; row y counts y + 1,
// except face 0 whose count is 0 on row 0 and -2 on row 1. Levels cost 10 * level and cool down
// 3 - 0.1 * row.
DiceConfig MakeDie(int unitBEntries = 3) {
    DiceConfig die;
    die.Id = 7;
    die.DiceSidesConfig = std::make_shared<DiceSidesConfig>();
    die.DiceUnitsConfig = std::make_shared<Velto::DiceUnitsConfig>();
    die.DiceLevelsConfig = std::make_shared<Velto::DiceLevelsConfig>();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 6; ++x) {
            die.DiceSidesConfig->TypeUnit.Set(x, y, (x == 5 && y >= 3) ? Rare::B : Rare::A);
            die.DiceSidesConfig->Count.Set(x, y, y + 1);
        }
        die.DiceLevelsConfig->Stats.push_back(DiceStats{3.0f - 0.1f * static_cast<float>(y), 10 * (y + 1)});
    }
    // Set after the loop, which would otherwise overwrite them with 1 and 2.
    die.DiceSidesConfig->Count.Set(0, 0, 0);
    die.DiceSidesConfig->Count.Set(0, 1, -2);
    // The position in this list is what GetBestUnlockUnitsIndex returns: 0 for unit 1 and 1 for
    // unit 2.
    die.DiceUnitsConfig->Units = {Unit(1, 2), Unit(2, unitBEntries)};
    return die;
}

TEST(DiceConfigTest, LevelsOutsideTheTablesReadTheirNearestRow) {
    const DiceConfig die = MakeDie();
    struct Case {
        int level;
        int row;
    };
    // The extremes guard the step from level to row: subtracting 1 from INT_MIN before clamping
    // would overflow.
    for (const Case c : {Case{INT_MIN, 0}, Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{4, 3}, Case{10, 9},
                         Case{11, 9}, Case{INT_MAX, 9}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(die.GetSpawnCount(c.level, 3), c.row + 1);
        EXPECT_EQ(die.GetDiceStatsByLvl(c.level),
                  (DiceStats{3.0f - 0.1f * static_cast<float>(c.row), 10 * (c.row + 1)}));
        // The last face is the one that turns to unit B, from row 3 on.
        EXPECT_EQ(die.GetSideIdsByLvl(c.level).back(), c.row >= 3 ? 2 : 1);
    }
}

TEST(DiceConfigTest, SpawnCountIsAtLeastOne) {
    const DiceConfig die = MakeDie();
    EXPECT_EQ(die.GetSpawnCount(1, 0), 1);  // authored 0
    EXPECT_EQ(die.GetSpawnCount(2, 0), 1);  // authored -2
    EXPECT_EQ(die.GetSpawnCount(3, 0), 3);
}

TEST(DiceConfigTest, FaceIndexPastTheWidthIsAnError) {
    const DiceConfig die = MakeDie();
    // Levels are clamped but faces are not: with a width of 6 just 0 to 5 are valid.
    EXPECT_THROW(die.GetSpawnCount(1, 6), std::out_of_range);
    EXPECT_THROW(die.GetUnitBySide(1, -1), std::out_of_range);
}

TEST(DiceConfigTest, UnitLookupsByFaceAndId) {
    const DiceConfig die = MakeDie();
    EXPECT_EQ(die.GetSideIdsByLvl(4), (std::vector<int>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(die.GetUnitBySide(4, 5)->Id, 2);
    EXPECT_EQ(die.GetUnitBySide(3, 5)->Id, 1);
    EXPECT_EQ(die.GetUnitById(3), nullptr);
    // An absent id gives 1 as well, so a result of 1 does not prove that the die has the unit.
    EXPECT_EQ(die.GetPointsByUnitID(1), 1);
    EXPECT_EQ(die.GetPointsByUnitID(2), 2);
    EXPECT_EQ(die.GetPointsByUnitID(3), 1);  // absent
}

TEST(DiceConfigTest, UnlockLevelsComeFromTheFaceTable) {
    const DiceConfig die = MakeDie();
    // The unlock level is the first row that shows the unit, plus one: unit 2 first appears in row
    // 3, hence 4. A unit on no face gets INT_MAX.
    EXPECT_EQ(die.GetUnitUnlockLevel(1), 1);
    EXPECT_EQ(die.GetUnitUnlockLevel(2), 4);
    EXPECT_EQ(die.GetUnitUnlockLevel(3), INT_MAX);
    EXPECT_FALSE(die.IsUnitUnlocked(2, 3));
    EXPECT_TRUE(die.IsUnitUnlocked(2, 4));
    EXPECT_EQ(die.GetBestUnlockUnitsIndex(0), -1);  // below every unlock level
    EXPECT_EQ(die.GetBestUnlockUnitsIndex(3), 0);
    EXPECT_EQ(die.GetBestUnlockUnitsIndex(4), 1);
}

TEST(DiceConfigTest, UnitStatisticsStartAtTheUnlockLevelAndStopAtTheLastEntry) {
    const DiceConfig die = MakeDie(3);  // unit 2 unlocks at level 4 with entries 200, 201, 202
    struct Case {
        int level;
        float health;
    };
    for (const Case c :
         {Case{2, 200.0f}, Case{4, 200.0f}, Case{5, 201.0f}, Case{6, 202.0f}, Case{20, 202.0f}}) {
        SCOPED_TRACE(c.level);
        // The entry is the level minus the unlock level, held inside the list: 5 - 4 = 1 reads
        // 201, 20 - 4 = 16 stops at 2, and 2 - 4 is raised to 0.
        EXPECT_EQ(die.GetUnitStatsByLvl(2, c.level).Health, c.health);
    }
    EXPECT_EQ(die.GetUnitStatsByLvl(9, 5), UnitStats{});  // no such unit
}

TEST(DiceConfigTest, TopLevelTakesTheLongestStatisticsList) {
    const DiceConfig die = MakeDie(12);  // unlock 4 + 12 entries - 1 = 15
    EXPECT_TRUE(die.IsDiceUpgradable(14));
    EXPECT_FALSE(die.IsDiceUpgradable(15));

    // Unit 2 would end at 4 + 2 - 1 = 5, below the 10 rows.
    const DiceConfig shortLists = MakeDie(2);  // the face table's 10 rows win
    EXPECT_TRUE(shortLists.IsDiceUpgradable(9));
    EXPECT_FALSE(shortLists.IsDiceUpgradable(10));
}

TEST(DiceConfigTest, DifferencesCompareTwoLevels) {
    const DiceConfig die = MakeDie(3);
    EXPECT_EQ(die.GetDiceStatsDiffByLvl(3, 3), DiceStats{});
    // INT_MIN as the second level means the next one, so level 4 is compared with 3: 2.7 - 2.8 =
    // -0.1.
    const DiceStats next = die.GetDiceStatsDiffByLvl(3, INT_MIN);
    EXPECT_FLOAT_EQ(next.Cooldown, die.GetDiceStatsByLvl(4).Cooldown - die.GetDiceStatsByLvl(3).Cooldown);
    EXPECT_EQ(next.ExpCap, 0);

    const UnitStats diff = die.GetUnitStatsDiffByLvl(2, 4, INT_MIN);
    EXPECT_FLOAT_EQ(diff.Health, 1.0f);
    // Subtracting 20.0 from 20.1 loses float digits, so the result is too coarse for
    // EXPECT_FLOAT_EQ.
    EXPECT_NEAR(diff.Damage, 0.1f, 1e-4f);
    EXPECT_EQ(diff.Armor, 0.0f);  // not compared
    EXPECT_EQ(die.GetUnitStatsDiffByLvl(2, 5, 5), UnitStats{});
}

TEST(DiceConfigTest, UnitStatsSubtractionKeepsOnlyTheComparedFields) {
    UnitStats a{3.0f, 2.0f, 100.0f, 10.0f, 5.0f, 4, 1.0f, 20.0f, 2.0f, 0.5f};
    UnitStats b{1.0f, 1.5f, 60.0f, 4.0f, 2.0f, 1, 0.5f, 10.0f, 1.0f, 0.2f};
    // The first four fields and the sixth are subtracted, as in 100 - 60 = 40. The others come out
    // as 0 although a and b differ in them.
    EXPECT_EQ(a - b, (UnitStats{2.0f, 0.5f, 40.0f, 6.0f, 0.0f, 3, 0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(LevelTablesTest, LookupsClampToTheirTables) {
    Velto::Runeclash::Data::BattleExpLevelsConfig exp;
    exp.Stats = {{5}, {8}, {12}};
    // Indexed from 0, unlike a die's levels: 1 reads the second row.
    EXPECT_EQ(exp.GetByBattleLvl(-1).ExpCap, 5);
    EXPECT_EQ(exp.GetByBattleLvl(1).ExpCap, 8);
    EXPECT_EQ(exp.GetByBattleLvl(7).ExpCap, 12);

    Velto::Runeclash::Data::PlayerTowerConfig player;
    player.Levels = {{100}, {200}};
    EXPECT_EQ(player.GetConfigByGameLavel(-4).Health, 100);
    EXPECT_EQ(player.GetConfigByGameLavel(9).Health, 200);

    Velto::Runeclash::Data::LevelVisualConfig enemy;
    enemy.EnemyTowers = {{300}, {400}};
    EXPECT_EQ(enemy.GetConfigByGameLevel(-1).Health, 300);
    EXPECT_EQ(enemy.GetConfigByGameLevel(1).Health, 400);
    EXPECT_EQ(enemy.GetConfigByGameLevel(2).Health, 400);

    // Clamping needs at least one row; an empty table has no nearest one, so the lookup throws.
    EXPECT_THROW(Velto::Runeclash::Data::BattleExpLevelsConfig{}.GetByBattleLvl(0), std::out_of_range);
}

}  // namespace
