/*
 * Checks the list of dice on the Upgrade tab: where the locked section sits, what a tile shows,
 * and how presses lead from the list to a die, on to a unit and back. Apart from the pure position
 * rule, the tests boot the game, change the profile or currencies, and show the list again so that
 * the tiles are redrawn before they are read.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/idleupgrade/UpgradeScreenFixture.h"

namespace idle_upgrade_test {
namespace {

using UpgradeListTest = UpgradeScreenFixture;

// Tiles lie three to a row, and the cases sit on both sides of each row's end. For one tile or
// more the position is (tiles - 1) / 3 in whole numbers, held at 3: 6 tiles give 1, 7 give 2, and
// 30 still give 3.
TEST(UpgradeListSectionTest, TheLockedSectionTakesThePositionOfTheRowsOfOwnedTiles) {
    struct Case {
        int tiles;
        int position;
    };
    for (const Case c :
         {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{6, 1}, Case{7, 2}, Case{9, 2}, Case{10, 3}, Case{30, 3}}) {
        EXPECT_EQ(UpgradeMainPanel::SectionPosition(c.tiles), c.position) << c.tiles << " tiles";
    }
}

// Blue comes with the save, so adding three dice makes four, and the fourth starts a second row:
// (4 - 1) / 3 = 1.
TEST_F(UpgradeListTest, FourOwnedDiceMoveTheLockedSectionToItsSecondPlace) {
    BootAt(3);
    Own({kGreen, kPurple, kYellow});
    Screen().ShowMainUpgrades();
    Step();
    EXPECT_EQ(List().CurrentSectionPosition(), 1);
    // The section and its title have separate position tables, and both have to be read at the
    // same index.
    EXPECT_EQ(List()._lockCubesContainer->anchoredPosition(), List()._lockCubesTargetPositions[1]);
    EXPECT_EQ(List()._lockCubesTittle->anchoredPosition(), List()._lockCubesTittlePositions[1]);
    for (const int id : {kBlue, kGreen, kPurple, kYellow}) {
        EXPECT_TRUE(Active(&Tile(id))) << id;
        EXPECT_FALSE(Active(List()._lockCubes[static_cast<std::size_t>(id - 1)].Get())) << id;
    }
    EXPECT_FALSE(Active(&Tile(kTeal)));
    // Slots are indexed by id - 1, so this is die five's own slot. The slot at index kTeal,
    // checked last, is the one after it.
    CubeView& locked = *List()._lockCubes[kTeal - 1].Get();
    EXPECT_TRUE(Active(&locked));
    EXPECT_EQ(locked._targetLevelText->text(), "17") << "the level that brings it, counted from 1";
    EXPECT_TRUE(Active(List()._lockCubes[kTeal]->_lockComingSoonTransform.Get())) << "a slot past the dice";
}

TEST_F(UpgradeListTest, ATileShowsItsLevelExperienceAndWhetherALevelUpIsAffordable) {
    BootAt(1);
    SetLevel(kBlue, 7);
    SetExperience(TypeResource::Blue, 450);
    Screen().ShowMainUpgrades();
    Step();
    CubeView& tile = Tile(kBlue);
    EXPECT_EQ(tile._levelText->text(), "7");
    EXPECT_EQ(tile._progressText->text(), "450/900");
    // 450 of 900 fills half the bar. Later 1000 of 900 would be above 1, so the bar is held at
    // full.
    EXPECT_FLOAT_EQ(tile._progressSlider->value(), 0.5f);
    EXPECT_FALSE(tile.UpgradeIconsShown());
    EXPECT_FALSE(tile.RewardIndicatorShown()) << "free level-ups start at the third level";
    // At level 7 all three units are unlocked: the picture of the third.
    EXPECT_EQ(tile._backImage->sprite(), Dice(kBlue)->DiceIconsConfig->CubeViewPresentIcons[2]);

    SetExperience(TypeResource::Blue, 1000);
    Screen().ShowMainUpgrades();
    Step();
    EXPECT_TRUE(tile.UpgradeIconsShown());
    EXPECT_FLOAT_EQ(tile._progressSlider->value(), 1.0f);
}

// Follows one round trip and checks at each stop that the page left behind is hidden. Back from
// the unit page leads to the die it belongs to, and the tab leads from there to the list.
TEST_F(UpgradeListTest, TheTabOpensTheListAndATileItsDieWhoseUnitLeadsToTheUnitPageAndBack) {
    BootAt(3);
    SetLevel(kBlue, 5);
    int opened = 0;
    const auto handler = Screen().CubeStatsPanelShowed.Add([&] { ++opened; });
    ASSERT_TRUE(Press("Switcher", "TabUpgrade"));
    EXPECT_TRUE(List().IsShown());
    ASSERT_TRUE(Press("MainUpgrades", "CubeTile1"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(List().IsShown());
    ASSERT_TRUE(Page().IsShown());
    ASSERT_TRUE(Press("Upgrade", "Unit2"));
    EXPECT_FALSE(Page().IsShown());
    ASSERT_TRUE(UnitPage().IsShown());
    EXPECT_EQ(UnitPage().CurrentUnitIndex(), 1);
    ASSERT_TRUE(Press("Upgrade", "UnitBack"));
    EXPECT_FALSE(UnitPage().IsShown());
    EXPECT_TRUE(Page().IsShown());
    EXPECT_EQ(Page().Dice()->Id, kBlue);
    ASSERT_TRUE(Press("Switcher", "TabUpgrade"));
    EXPECT_TRUE(List().IsShown());
    EXPECT_FALSE(Page().IsShown());
    // The handler holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    Screen().CubeStatsPanelShowed.Remove(handler);
}

TEST_F(UpgradeListTest, TheTutorialLocksEveryTileButOne) {
    BootAt(3);
    Own({kGreen});
    Screen().ShowMainUpgrades();
    Step();
    // The second argument is an index from 0, so 1 spares the tile named CubeTile2. Passing true
    // with -1 brings the hidden tile back.
    Screen().ChangeLockStateCubeView(false, 1);
    EXPECT_FALSE(IsShown("MainUpgrades", "CubeTile1"));
    EXPECT_TRUE(IsShown("MainUpgrades", "CubeTile2"));
    Screen().ChangeLockStateCubeView(true, -1);
    EXPECT_TRUE(IsShown("MainUpgrades", "CubeTile1"));
}

}  // namespace
}  // namespace idle_upgrade_test
