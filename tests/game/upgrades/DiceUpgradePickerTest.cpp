/*
 * Checks how upgrade cards are drawn: the weighted lottery that picks a kind of upgrade, and the
 * filling of a side card with faces and units for a number of points. Lottery tests either fix the
 * draw or seed a world; filling tests run hundreds of seeds and assert rules that must hold for
 * each result, or count outcomes that must occur at least once. MakeDie supplies dice with known
 * costs, and PointsSpent recomputes the price of a card independently of the picker.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/ImplRuneclash/DiceUpgradePicker.h"
#include "support/WorldFixture.h"

namespace {

using Velto::DiceSidesConfig;
using Velto::DiceUpgradeSide;
using Velto::TypeTriggerUpgrade;
using Velto::Runeclash::DiceUpgradePicker;
using Velto::Runeclash::LotteryItem;
using Velto::Runeclash::Data::DiceConfig;
using Velto::Runeclash::Data::DiceUnit;

// A die of one level row whose unit list holds units 1, 2 and 3 (costs 1, 2 and 3), each with three menu
// icons "m<unit>_<index>"; face x carries unit faceUnits[x].
DiceConfig MakeDie(const std::vector<int>& faceUnits) {
    DiceConfig die;
    die.Id = 4;
    die.DiceSidesConfig = std::make_shared<DiceSidesConfig>();
    die.DiceSidesConfig->TypeUnit = Extensions::TArray<DiceSidesConfig::UnitRare>(6, 1);
    die.DiceSidesConfig->Count = Extensions::TArray<int>(6, 1);
    for (int x = 0; x < 6; ++x) {
        // The stored value is the unit id minus one, so unit 2 is written as 1. Ids in faceUnits
        // must therefore start at 1, and the list needs six entries.
        die.DiceSidesConfig->TypeUnit.Set(x, 0, static_cast<DiceSidesConfig::UnitRare>(faceUnits[x] - 1));
        die.DiceSidesConfig->Count.Set(x, 0, 1);
    }
    die.DiceUnitsConfig = std::make_shared<Velto::DiceUnitsConfig>();
    for (int id = 1; id <= 3; ++id) {
        DiceUnit unit;
        unit.Id = id;
        for (int i = 0; i < 3; ++i) {
            unit.MenuIcons.push_back("m" + std::to_string(id) + "_" + std::to_string(i));
        }
        die.DiceUnitsConfig->Units.push_back(unit);
    }
    return die;
}

int UnitsAdded(const DiceUpgradeSide& card) {
    int units = 0;
    for (const auto& [face, count] : card.Picked) {
        units += count;
    }
    return units;
}

// Prices a card as the cost of each face's unit times the units added. With faces {1,1,1,1,1,2},
// picking face 0 twice and face 5 once costs 1*2 + 2*1 = 4. Level 1 here is the row that MakeDie
// stores at index 0.
int PointsSpent(const DiceUpgradeSide& card, const DiceConfig& die) {
    const std::vector<int> ids = die.GetSideIdsByLvl(1);
    int spent = 0;
    for (const auto& [face, count] : card.Picked) {
        spent += die.GetPointsByUnitID(ids[static_cast<std::size_t>(face)]) * count;
    }
    return spent;
}

// The world supplies the random generator that the filling tests reseed before each card.
class DiceUpgradePickerTest : public testing_support::WorldFixture {};

TEST(DiceUpgradePickerText, DescriptionAndMenuIconFollowTheNumberOfFaces) {
    struct Case {
        int sides;
        const char* description;
        int icon;
    };
    // Two and three faces share icon 1; only the wording tells them apart.
    for (const Case& c : {Case{1, "SINGLE SIDE", 0}, Case{2, "TWO SIDES", 1}, Case{3, "THREE SIDES", 1},
                          Case{6, "ALL SIDES", 2}}) {
        SCOPED_TRACE(c.sides);
        EXPECT_EQ(DiceUpgradePicker::GetDescription(c.sides), c.description);
        EXPECT_EQ(DiceUpgradePicker::GetBorderIcon(c.sides), c.icon);
    }
}

TEST_F(DiceUpgradePickerTest, ChancesAreClampedToOneAndAHundredBeforeTheyAreSummed) {
    // Chance 0 counts as 1, 250 as 100 and 30 + 20 added as 50: the weights run 1, 101, 151.
    struct Case {
        double draw;
        int index;
    };
    // Draws are written as a position on the 151 scale, divided by 151. Position 0.99 falls within
    // the first weight of 1 and 1.01 just past it; position 101 still belongs to index 1, and
    // 101.5 to index 2.
    for (const Case& c : {Case{0.0, 0}, Case{0.99 / 151.0, 0}, Case{1.01 / 151.0, 1}, Case{101.0 / 151.0, 1},
                          Case{101.5 / 151.0, 2}, Case{0.999999, 2}}) {
        SCOPED_TRACE(c.draw);
        // Rebuilt for each case because the call writes the running sums into Weight. The 20
        // passed below is added to every chance before clamping: -20 becomes 0 and then 1, 230
        // becomes 250 and then 100.
        std::vector<LotteryItem> lottery = {{TypeTriggerUpgrade::Classic, 3, -20.0f, 0.0},
                                            {TypeTriggerUpgrade::Cube, 1, 230.0f, 0.0},
                                            {TypeTriggerUpgrade::Skills, 1, 30.0f, 0.0}};
        DiceUpgradePicker::SetNextDraws({c.draw});
        EXPECT_EQ(DiceUpgradePicker::GetRandomUpgradeIndex(lottery, 20.0f), c.index);
        EXPECT_DOUBLE_EQ(lottery[0].Weight, 1.0);
        EXPECT_DOUBLE_EQ(lottery[1].Weight, 101.0);
        EXPECT_DOUBLE_EQ(lottery[2].Weight, 151.0);
    }
    std::vector<LotteryItem> none;
    // With no items there is no index to return, so an empty lottery is an error.
    EXPECT_THROW(DiceUpgradePicker::GetRandomUpgradeIndex(none, 0.0f), std::invalid_argument);
}

// The lottery's draws of one world, seeded from the world's seed.
std::vector<int> DrawsOfAWorld(std::uint64_t seed) {
    engine::WorldOptions options;
    options.seed = seed;
    // The picker is not handed this world, so its draws have to come from the world alive at the
    // time of the call. The tests using this helper have no fixture world, which leaves this one
    // alone.
    engine::World world(options);
    std::vector<int> draws;
    for (int i = 0; i < 40; ++i) {
        std::vector<LotteryItem> lottery = {{TypeTriggerUpgrade::Classic, 3, 40.0f, 0.0},
                                            {TypeTriggerUpgrade::Cube, 1, 30.0f, 0.0},
                                            {TypeTriggerUpgrade::Skills, 1, 30.0f, 0.0}};
        draws.push_back(DiceUpgradePicker::GetRandomUpgradeIndex(lottery, 0.0f));
    }
    return draws;
}

TEST(DiceUpgradePickerSeed, EachWorldDrawsItsOwnSeededSequence) {
    const std::vector<int> first = DrawsOfAWorld(11);
    EXPECT_EQ(DrawsOfAWorld(11), first);  // a new world starts over, whatever an earlier one drew
    EXPECT_NE(DrawsOfAWorld(12), first);
    // Forty draws with chances of 40, 30 and 30 must reach all three indexes; a generator stuck on
    // one value would still pass the repeat check above.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2}));
}

// A die of one unit kind: three single units on three faces become one unit on every face when the points
// left reach a fourth unit, and stay three faces when they do not.
TEST_F(DiceUpgradePickerTest, AUniformDieGetsEveryFaceOnlyWhenPointsReachAFourthUnit) {
    const DiceConfig die = MakeDie({1, 1, 1, 1, 1, 1});
    struct Case {
        int points;
        bool allSidesPossible;
    };
    // Every unit costs 1. With 3 points, three single units use everything up; with 4, one point
    // remains after them and the card turns into all sides.
    for (const Case& c : {Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.points);
        int allSides = 0;
        int threeSingles = 0;
        // One seed can end in several shapes, such as two units on one face, so the outcomes are
        // counted over many seeds and judged after the loop.
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            world().GetRandom().SetSeed(seed);
            DiceUpgradeSide card;
            DiceUpgradePicker::FillSides(card, die, 1, c.points);
            if (card.Picked.size() == 6) {
                ++allSides;
                EXPECT_EQ(card.Description, "ALL SIDES");
                // All sides gives six units even though only 4 points were available, so the units
                // are not compared with the points in this branch.
                EXPECT_EQ(UnitsAdded(card), 6);
                EXPECT_EQ(card.Icons, std::vector<std::string>(6, "m1_2"));
                for (int face = 0; face < 6; ++face) {
                    EXPECT_EQ(card.Picked[static_cast<std::size_t>(face)], std::make_pair(face, 1));
                }
            } else {
                ASSERT_LE(card.Picked.size(), 3u);
                // Outside the all sides case each point buys exactly one unit. With 4 points this
                // makes three single units impossible, which is why threeSingles must stay at
                // zero.
                EXPECT_EQ(UnitsAdded(card), c.points);
                if (card.Picked.size() == 3 && UnitsAdded(card) == 3) {
                    ++threeSingles;
                    EXPECT_EQ(card.Description, "THREE SIDES");
                    EXPECT_EQ(card.Icons, std::vector<std::string>(3, "m1_1"));
                }
            }
        }
        EXPECT_EQ(allSides > 0, c.allSidesPossible);
        EXPECT_EQ(threeSingles > 0, !c.allSidesPossible);
    }
}

TEST_F(DiceUpgradePickerTest, ADieOfMixedUnitsNeverGetsEveryFace) {
    // A single face with another unit is enough to rule out the all sides card, even with 6 points
    // to spend.
    const DiceConfig die = MakeDie({1, 1, 1, 1, 1, 2});
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        world().GetRandom().SetSeed(seed);
        DiceUpgradeSide card;
        DiceUpgradePicker::FillSides(card, die, 1, 6);
        ASSERT_GE(card.Picked.size(), 1u);
        ASSERT_LE(card.Picked.size(), 3u);
        EXPECT_EQ(card.Description, DiceUpgradePicker::GetDescription(static_cast<int>(card.Picked.size())));
        EXPECT_EQ(card.Icons.size(), card.Picked.size());
        EXPECT_EQ(PointsSpent(card, die), 6);  // the cheapest face costs 1: every point is spent
    }
}

TEST_F(DiceUpgradePickerTest, PointsBelowTheCheapestFacePickNothing) {
    const DiceConfig die = MakeDie({2, 2, 3, 3, 3, 3});
    DiceUpgradeSide card;
    // Leftovers from an earlier fill: the card must be emptied even when nothing can be bought.
    // The cheapest face costs 2 and there is 1 point.
    card.Picked = {{0, 5}};
    card.Icons = {"old"};
    DiceUpgradePicker::FillSides(card, die, 1, 1);
    EXPECT_TRUE(card.Picked.empty());
    EXPECT_TRUE(card.Icons.empty());
    // Zero faces give the same text as six, so the description cannot tell whether anything was
    // picked.
    EXPECT_EQ(card.Description, "ALL SIDES");
}

// Faces of cost 1 and 3: once three faces of cost 3 are picked with 1 or 2 points left, the cheap face can
// no longer be chosen. The filling ends there and keeps what it filled.
TEST_F(DiceUpgradePickerTest, FillingEndsWhenNoFaceItMayStillChooseIsAffordable) {
    const DiceConfig die = MakeDie({1, 3, 3, 3, 3, 3});
    int stuckCases = 0;
    // Three faces of cost 3 take 9 points, leaving 1 from 10 and 2 from 11. A card holds at most
    // three different faces here, so face 0, the only one still affordable, can no longer join.
    for (int points : {10, 11}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << points << " points, seed " << seed);
            world().GetRandom().SetSeed(seed);
            DiceUpgradeSide card;
            DiceUpgradePicker::FillSides(card, die, 1, points);
            ASSERT_LE(card.Picked.size(), 3u);
            const int left = points - PointsSpent(card, die);
            ASSERT_GE(left, 0);
            // True when three faces are picked and none is face 0, the only cheap one.
            const bool threeDear =
                card.Picked.size() == 3 && std::none_of(card.Picked.begin(), card.Picked.end(),
                                                        [](const auto& entry) { return entry.first == 0; });
            if (threeDear) {
                EXPECT_LT(left, 3);
                stuckCases += left > 0 ? 1 : 0;
            } else {
                // With face 0 picked, or a place still free for it, a remaining point can always
                // be spent, so nothing may be left.
                EXPECT_EQ(left, 0);
            }
            EXPECT_EQ(card.Description,
                      DiceUpgradePicker::GetDescription(static_cast<int>(card.Picked.size())));
        }
    }
    EXPECT_GT(stuckCases, 0);  // the fixture reaches the case
}

}  // namespace
