/*
 * Feeds hand-written tables to RuneclashParser and checks what each kind of sheet writes to the
 * balance and what it refuses. The accepting tests parse one sheet at a time and read the changed
 * entries. The refusing tests take a Snapshot first and expect a SheetParseError that names the
 * place, with the balance exactly as it was. That holds even when good rows come before the bad
 * one, so the parser must not leave a half-applied sheet behind.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/SheetParser/SheetParseError.h"
#include "tests/game/sheets/SheetBalanceFixture.h"

namespace sheets_test {
namespace {

using GoogleSpreadsheets::ESheet;
using GoogleSpreadsheets::SheetParseError;
using Velto::DiceSidesConfig;
using Velto::Velto_Runeclash::Skills::TypeResource;

std::vector<std::string> Cells(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}
// A "Dices" level row: six faces, six counts, cooldown and cap.
std::vector<std::string> DiceRow(const char* face, const char* count, const char* cooldown, const char* cap) {
    // The empty first cell puts the faces in columns 1 to 6, the counts in 7 to 12, the cooldown
    // in 13 and the cap in 14: 15 cells in all. The refusal cases rely on these column numbers.
    std::vector<std::string> row{""};
    row.insert(row.end(), 6, face);
    row.insert(row.end(), 6, count);
    row.push_back(cooldown);
    row.push_back(cap);
    return row;
}

using SheetParsersTest = SheetBalanceFixture;

TEST_F(SheetParsersTest, UnitsReadDecimalCommasKeepZerosAndWordsAndRoundRewardsHalfToEven) {
    auto& stats = FirstUnit().Data->Stats;
    ASSERT_GE(stats.size(), 2u);
    // A copy, because stats refers to the list that Parse is about to change.
    const auto before = stats;
    // Row 0 is the heading, a row with a unit's name opens its block, and each row after it is the
    // next level. "0", a word or an empty cell keeps the old value.
    parser.Parse({Cells({"Unit", "Move", "Attack", "Health", "Damage", "Reach", "Reward"}),
                  {FirstUnit().NameForGoogleSheets},
                  Cells({"", "2,5", "0", "fast", "", "1e1", "2.5"}),
                  Cells({"", "", "", "", "", "", "3,5"})},
                 ESheet::Units);
    EXPECT_FLOAT_EQ(stats[0].MoveSpeed, 2.5f);
    EXPECT_EQ(stats[0].AttackSpeed, before[0].AttackSpeed);
    EXPECT_EQ(stats[0].Health, before[0].Health);
    EXPECT_EQ(stats[0].Damage, before[0].Damage);
    EXPECT_FLOAT_EQ(stats[0].EnemyUnitAttackDistance, 10.0f);
    // 2.5 becomes 2 and the 3.5 of the next level becomes 4: halves go to the even neighbour.
    // Rounding halves up would give 3 here.
    EXPECT_EQ(stats[0].Reward, 2);
    // Armor has no column in the sheet, so it must survive the parse.
    EXPECT_EQ(stats[0].Armor, before[0].Armor);
    EXPECT_EQ(stats[1].Reward, 4);
    EXPECT_EQ(stats[1].MoveSpeed, before[1].MoveSpeed);
}

TEST_F(SheetParsersTest, UnitsBlockLongerThanTheListGrowsItByCopiesOfTheEntryBefore) {
    auto& stats = FirstUnit().Data->Stats;
    ASSERT_GE(stats.size(), 3u);
    // Fixes the length at three, so that the five rows below run two past the end whatever the
    // assets hold.
    stats.resize(3);
    Rows rows{Cells({"heading"}), {FirstUnit().NameForGoogleSheets}};
    // Only the third row carries a value. The fourth and fifth are blank, so what they end up with
    // can come only from the entry before them.
    for (int level = 0; level < 5; ++level) {
        rows.push_back(level == 2 ? Cells({"", "9", "", "", "", "", ""})
                                  : Cells({"", "", "", "", "", "", ""}));
    }
    const auto third = stats[2];
    parser.Parse(rows, ESheet::Units);
    ASSERT_EQ(stats.size(), 5u);
    EXPECT_FLOAT_EQ(stats[2].MoveSpeed, 9.0f);
    EXPECT_EQ(stats[2].Armor, third.Armor);
    // The copy is taken after the third row was applied, so the new entries carry its speed of 9
    // and not the old one.
    EXPECT_EQ(stats[3], stats[2]);
    EXPECT_EQ(stats[4], stats[3]);
}

// An unknown name is not an error: its value rows are passed over with it and must not land on
// another unit.
TEST_F(SheetParsersTest, UnitsOfAnUnknownNameAreSkipped) {
    const std::string before = Snapshot(*balance);
    parser.Parse({Cells({"heading"}), Cells({"No such unit"}), Cells({"", "5", "5", "5", "5", "5", "5"})},
                 ESheet::Units);
    EXPECT_EQ(Snapshot(*balance), before);
}

TEST_F(SheetParsersTest, LevelsExampleGivesOneLevelOfTwoWaves) {
    // A one-cell row opens a level, the next row names the enemies from column 1 on, and each
    // further row is a wave of counts. A count of 0 leaves that enemy out, so both waves end up
    // with a single entry.
    parser.Parse(
        {Cells({"1"}), Cells({"", "Caveman", "Stone Thrower"}), Cells({"", "3", "0"}), Cells({"", "0", "2"})},
        ESheet::Levels);
    // The sheet replaces the whole list of levels, so the shipped ones are gone.
    ASSERT_EQ(balance->Levels.size(), 1u);
    const auto& waves = balance->Levels[0].EnemiesWaves;
    ASSERT_EQ(waves.size(), 2u);
    ASSERT_EQ(waves[0].Propirties.size(), 1u);
    EXPECT_EQ(waves[0].Propirties[0].UnitPrefab, "EnemyCaveman");
    EXPECT_EQ(waves[0].Propirties[0].Count, 3);
    ASSERT_EQ(waves[1].Propirties.size(), 1u);
    EXPECT_EQ(waves[1].Propirties[0].UnitPrefab, "EnemyStoneThrower");
    EXPECT_EQ(waves[1].Propirties[0].Count, 2);
    EXPECT_EQ(waves[1].DelayStart, 0.0f);
}

TEST_F(SheetParsersTest, DicesTwoCellRowIsSkippedWithTheRowAfterIt) {
    auto& config = FirstConfig();
    const auto secondLevel = config.DiceLevelsConfig->Stats.at(1);
    // The two-cell row takes the row after it along. That is why "fast" raises no error here,
    // although the same cooldown is refused in DiceCooldownWord. The "c" row is then the first
    // level of the block, and the second level keeps its values.
    parser.Parse(
        {Cells({"Blue"}), Cells({"note", "x"}), DiceRow("a", "9", "fast", "1"), DiceRow("c", "4", "3", "77")},
        ESheet::Dices);
    EXPECT_EQ(config.DiceLevelsConfig->Stats[0].Cooldown, 3.0f);
    EXPECT_EQ(config.DiceLevelsConfig->Stats[0].ExpCap, 77);
    EXPECT_EQ(config.DiceLevelsConfig->Stats[1], secondLevel);
    for (int side = 0; side < 6; ++side) {
        EXPECT_EQ(config.DiceSidesConfig->TypeUnit.Get(side, 0), DiceSidesConfig::UnitRare::C);
        EXPECT_EQ(config.DiceSidesConfig->Count.Get(side, 0), 4);
    }
}

TEST_F(SheetParsersTest, TowersBattleExpCurrencyAndCostsAreWritten) {
    // Column 1 is the player's tower and column 2 the enemy's. Both lists take the length of the
    // sheet, here two levels.
    parser.Parse(
        {Cells({"Level", "Player", "Enemy"}), Cells({"1", "100", "200"}), Cells({"2", "150", "250"})},
        ESheet::Towers);
    ASSERT_EQ(balance->PlayerTower->Levels.size(), 2u);
    EXPECT_EQ(balance->PlayerTower->Levels[1].Health, 150);
    ASSERT_EQ(balance->Environment->EnemyTowers.size(), 2u);
    EXPECT_EQ(balance->Environment->EnemyTowers[0].Health, 200);

    // Three heading rows come before the data in this sheet, so the first level is row 3, and the
    // cap is in column 1.
    parser.Parse({Cells({"a"}), Cells({"b"}), Cells({"c"}), Cells({"0", "30"}), Cells({"1", "60"})},
                 ESheet::BattleExp);
    ASSERT_EQ(balance->BattleExpLevels->Stats.size(), 2u);
    EXPECT_EQ(balance->BattleExpLevels->Stats[1].ExpCap, 60);

    // The currency name is matched without regard to letter case. Columns 3 and 4 are the two ends
    // of the random addition, and the last column may hold a fraction.
    parser.Parse(
        {Cells({"Currency", "Win", "Lose", "X", "Y", "Wave"}), Cells({"gOLD", "10", "5", "1", "3", "2,5"})},
        ESheet::Currency);
    const auto* gold = balance->RoundReward->GetData(TypeResource::Gold);
    // Must be an ASSERT, as the pointer is dereferenced right below.
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->MinWinReward, 10);
    EXPECT_EQ(gold->MinLoseReward, 5);
    EXPECT_EQ(gold->RandomAdd, glm::ivec2(1, 3));
    EXPECT_FLOAT_EQ(gold->RewardKillWave, 2.5f);

    parser.Parse({Cells({"Purchase", "Cost"}), Cells({"1", "10"}), Cells({"2", "20"})}, ESheet::SkillBuyCost);
    EXPECT_EQ(balance->SkillBuyConfig->Costs(), (std::vector<int>{10, 20}));
}

TEST_F(SheetParsersTest, NoneAndUnknownSheetsAreIgnored) {
    const std::string before = Snapshot(*balance);
    parser.Parse({Cells({"1", "2", "3"})}, ESheet::None);
    // 12 is Units and Dices together. Parse takes a single sheet per call, so a combination is
    // ignored just like None.
    parser.Parse({Cells({"1", "2", "3"})}, static_cast<ESheet>(12));
    EXPECT_EQ(Snapshot(*balance), before);
}

TEST(RuneclashParserTest, RefusesAMissingCostParserAndAcceptsAMissingBalance) {
    try {
        // Both arguments are null, and the report must name the cost parser as the one that is
        // missing.
        GoogleSpreadsheets::RuneclashParser parser(nullptr, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("skillBuyCostParser"), std::string::npos);
    }
    EXPECT_THROW(GoogleSpreadsheets::SkillBuyCostParser(nullptr), std::invalid_argument);
}

// A table the parser must turn down. Rows and columns in the expected text count from 0, and
// heading rows are counted too.
struct Refusal {
    const char* name;
    ESheet sheet;
    Rows rows;
    const char* where;  // part of the report
};

// One heading and then the given number of levels, so level n stands in row n. With 11 levels the
// report must name row 11, which means that the ten before it fit.
Rows DiceBlockOf(int levels) {
    Rows rows{Cells({"Blue"})};
    for (int level = 0; level < levels; ++level) {
        rows.push_back(DiceRow("a", "1", "2", "10"));
    }
    return rows;
}

class SheetRefusalTest : public SheetBalanceFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SheetRefusalTest, LeavesTheBalanceUnchangedAndNamesThePlace) {
    const Refusal& refusal = GetParam();
    // The cases name the first unit by a placeholder.
    Rows rows = refusal.rows;
    // The case table is built before a fixture exists, so the real name can be filled in only
    // here. Just a row made of the single cell "UNIT" is replaced.
    for (auto& row : rows) {
        if (row.size() == 1 && row[0] == "UNIT") {
            row[0] = FirstUnit().NameForGoogleSheets;
        }
    }
    const std::string before = Snapshot(*balance);
    try {
        parser.Parse(rows, refusal.sheet);
        // Reached only if nothing was thrown. FAIL records the failure and leaves the test. An
        // exception of another type is not caught below and fails the test as well.
        FAIL() << "accepted";
    } catch (const SheetParseError& error) {
        EXPECT_NE(std::string(error.what()).find(refusal.where), std::string::npos) << error.what();
    }
    // In cases such as UnitShortRowAfterAGoodOne the row of sevens is valid and comes first. It
    // must not have been written by the time row 3 is refused.
    EXPECT_EQ(Snapshot(*balance), before);
}

// The place named is where the fault belongs, not always the last cell read: LevelWithoutEnemies
// reports row 3, the row that opens L2, and a reversed range such as 3 to 2 is reported at its
// lower end, column 3. Sheets with headings only are refused because they would leave a table
// empty. "1e99" is a finite number but far too large for an integer. "inf" and "nan" are refused
// where plain words would be skipped in a unit row.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetRefusalTest,
    ::testing::Values(
        Refusal{"TowerShortRow",
                ESheet::Towers,
                {Cells({"h"}), Cells({"1", "100", "5"}), Cells({"2", "100"})},
                "row 2"},
        Refusal{"TowerWord",
                ESheet::Towers,
                {Cells({"h"}), Cells({"1", "abc", "5"})},
                "row 1, column 1, cell \"abc\""},
        Refusal{"TowerZero", ESheet::Towers, {Cells({"h"}), Cells({"1", "10", "0"})}, "column 2"},
        Refusal{"TowerHeadingsOnly", ESheet::Towers, {Cells({"h", "p", "e"})}, "emptied"},
        Refusal{"ExpZero",
                ESheet::BattleExp,
                {Cells({"a"}), Cells({"b"}), Cells({"c"}), Cells({"0", "0"})},
                "row 3"},
        Refusal{"ExpShortRow",
                ESheet::BattleExp,
                {Cells({"a"}), Cells({"b"}), Cells({"c"}), Cells({"0"})},
                "row 3"},
        Refusal{"ExpOverflow",
                ESheet::BattleExp,
                {Cells({"a"}), Cells({"b"}), Cells({"c"}), Cells({"0", "1e99"})},
                "column 1"},
        Refusal{"ExpHeadingsOnly", ESheet::BattleExp, {Cells({"a"}), Cells({"b"}), Cells({"c"})}, "emptied"},
        Refusal{"LevelRowsAboveTheFirst",
                ESheet::Levels,
                {Cells({"", "1"}), Cells({"L1"}), Cells({"", "Caveman"}), Cells({"", "2"})},
                "row 0"},
        Refusal{"LevelUnknownEnemy",
                ESheet::Levels,
                {Cells({"L1"}), Cells({"", "Nobody", "Caveman"}), Cells({"", "1", "2"})},
                "cell \"Nobody\""},
        Refusal{"LevelNegativeCount",
                ESheet::Levels,
                {Cells({"L1"}), Cells({"", "Caveman"}), Cells({"", "-2"})},
                "row 2, column 1"},
        Refusal{"LevelWithoutEnemies",
                ESheet::Levels,
                {Cells({"L1"}), Cells({"", "Caveman"}), Cells({"", "2"}), Cells({"L2"}),
                 Cells({"", "Caveman"}), Cells({"", "0"})},
                "row 3"},
        Refusal{"LevelOnTheLastRow",
                ESheet::Levels,
                {Cells({"L1"}), Cells({"", "Caveman"}), Cells({"", "2"}), Cells({"L2"})},
                "row 3"},
        Refusal{"LevelShortWave",
                ESheet::Levels,
                {Cells({"L1"}), Cells({"", "Caveman", "Stone Thrower"}), Cells({"", "2"})},
                "row 2"},
        Refusal{"LevelHeadingsOnly", ESheet::Levels, {Cells({"L1"}), Cells({"", "Caveman"})}, "no enemy"},
        Refusal{"UnitNegative",
                ESheet::Units,
                {Cells({"h"}), Cells({"UNIT"}), Cells({"", "-1", "", "", "", "", ""})},
                "row 2, column 1"},
        Refusal{"UnitNotFinite",
                ESheet::Units,
                {Cells({"h"}), Cells({"UNIT"}), Cells({"", "", "", "inf", "", "", ""})},
                "column 3"},
        Refusal{"UnitNegativeReward",
                ESheet::Units,
                {Cells({"h"}), Cells({"UNIT"}), Cells({"", "", "", "", "", "", "-3"})},
                "column 6"},
        Refusal{"UnitShortRowAfterAGoodOne",
                ESheet::Units,
                {Cells({"h"}), Cells({"UNIT"}), Cells({"", "7", "7", "7", "7", "7", "7"}), Cells({"", "1"})},
                "row 3"},
        Refusal{"DiceCooldownWord",
                ESheet::Dices,
                {Cells({"Blue"}), DiceRow("a", "1", "fast", "10")},
                "column 13"},
        Refusal{
            "DiceCooldownZero", ESheet::Dices, {Cells({"Blue"}), DiceRow("a", "1", "0", "10")}, "column 13"},
        Refusal{"DiceCapWord", ESheet::Dices, {Cells({"Blue"}), DiceRow("a", "1", "2", "")}, "column 14"},
        Refusal{
            "DiceNegativeCount", ESheet::Dices, {Cells({"Blue"}), DiceRow("a", "-1", "2", "10")}, "column 7"},
        Refusal{"DiceBeforeTheFirstBlock", ESheet::Dices, {DiceRow("a", "1", "2", "10")}, "row 0"},
        Refusal{"DiceShortRow", ESheet::Dices, {Cells({"Blue"}), Cells({"", "a", "a"})}, "row 1"},
        Refusal{"DicePastTheFaceTable", ESheet::Dices, DiceBlockOf(11), "row 11"},
        Refusal{"CurrencyNoName",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gems", "1", "1", "1", "2", "1"})},
                "cell \"Gems\""},
        Refusal{"CurrencyWord",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gold", "x", "1", "1", "2", "1"})},
                "column 1"},
        Refusal{"CurrencyNegative",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gold", "1", "-1", "1", "2", "1"})},
                "column 2"},
        Refusal{"CurrencyRangeReversed",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gold", "1", "1", "3", "2", "1"})},
                "column 3"},
        Refusal{"CurrencyWaveNotFinite",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gold", "1", "1", "1", "2", "nan"})},
                "column 5"},
        Refusal{"CurrencyBadRowAfterAGoodOne",
                ESheet::Currency,
                {Cells({"h"}), Cells({"Gold", "9", "9", "1", "2", "1"}), Cells({"Blue", "1"})},
                "row 2"},
        Refusal{"CostNegative",
                ESheet::SkillBuyCost,
                {Cells({"n", "cost"}), Cells({"1", "-5"})},
                "row 1, column 1"},
        Refusal{"CostHeadingsOnly", ESheet::SkillBuyCost, {Cells({"n", "cost"})}, "emptied"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blocks are matched to configurations by position, so the headings here can be the same word each
// time.
TEST_F(SheetParsersTest, DicesBlockPastTheLastConfigurationIsRefused) {
    Rows rows;
    std::size_t configs = 0;
    for (const auto& dice : balance->DiceIds) {
        configs += dice.DiceConfigs.size();
    }
    // The <= makes one block more than there are configurations. With 3 configurations it would
    // write 4 blocks, and only the last has nowhere to go.
    for (std::size_t block = 0; block <= configs; ++block) {
        rows.push_back(Cells({"block"}));
        rows.push_back(DiceRow("b", "2", "5", "10"));
    }
    const std::string before = Snapshot(*balance);
    EXPECT_THROW(parser.Parse(rows, ESheet::Dices), SheetParseError);
    // The earlier blocks are valid on their own, so this shows that they were not applied before
    // the surplus one was found.
    EXPECT_EQ(Snapshot(*balance), before);
}

}  // namespace
}  // namespace sheets_test
