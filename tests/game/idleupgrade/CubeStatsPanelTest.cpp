/*
 * Drives the page of one die on the booted Upgrade screen and checks its paid and free level-ups,
 * the arrows between dice, the face rows and the unit buttons. A typical test boots, sets levels
 * and experience, and only then opens the die through its tile, so that the page is drawn from
 * those values. Direct calls to Upgrade and RewardUpgrade go around the buttons and check that the
 * page itself refuses a level-up that is not due. Outcomes are read back from the profile, the
 * currencies and the list of events that the fixture collects.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/UI/Upgrade/UpgradeCollaborators.h"
#include "game/idleupgrade/UpgradeScreenFixture.h"

namespace idle_upgrade_test {
namespace {

// Blue's level table: the cap of level 7 is 900, level 12 is its MAX row.
constexpr int kCapOf7 = 900;
constexpr int kBlueMax = 12;

using CubeStatsPanelTest = UpgradeScreenFixture;

// The die and its 750 experience stay the same throughout. Between the two openings only the
// player level and a readied round change, so the swap of the two buttons has no other cause.
TEST_F(CubeStatsPanelTest, At750Of900TheFigureIsOrangeTheButtonGreyAndFreeLevelUpsReplaceIt) {
    BootAt(1);  // free level-ups start at the third level: not yet
    SetLevel(kBlue, 7);
    SetExperience(TypeResource::Blue, 750);
    OpenDie(kBlue);
    // The colour is rich-text markup inside the string, so it is compared along with the figure.
    // The reward button's own progress text carries the same numbers without markup.
    EXPECT_EQ(ProgressText(), "<color=orange>750</color>/900");
    EXPECT_EQ(Page()._rewardButtonProgressTexts.front()->text(), "750/900");
    EXPECT_EQ(Page()._levelText->text(), "LVL 7");
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(UpgradePressable());
    EXPECT_EQ(UpgradeLabel(), "UPGRADE");
    EXPECT_FLOAT_EQ(Page()._upgradeButtonText->color().a, 0.5f);
    EXPECT_FALSE(FreeShown());

    Profile().SetCurrentLevel(2);
    // Free level-ups are handed out per readied round, so raising the player level is followed by
    // one before the die is opened again.
    ReadyRound();
    OpenDie(kBlue);
    EXPECT_TRUE(FreeShown());
    EXPECT_TRUE(FreePressable());
    EXPECT_FALSE(UpgradeShown());
    EXPECT_EQ(Page()._rewardButton->AdsType(), 9);
    EXPECT_TRUE(IsShown("Upgrade", "FreeUpgrade"));
}

// One row of the case table: the state before the press and the state expected after it. A
// levelAfter equal to level marks a press that has to be refused, and the test chooses its branch
// by comparing the two.
struct LevelUpCase {
    const char* name;
    int level;
    int experience;
    int levelAfter;
    int experienceAfter;
};

// A class of its own instead of an alias, because a value-parameterized suite also has to derive
// from WithParamInterface.
class CubeStatsLevelUpTest : public UpgradeScreenFixture,
                             public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(CubeStatsLevelUpTest, APressSpendsTheCapOnlyWhenTheDieCanRise) {
    const LevelUpCase& c = GetParam();
    BootAt(1);
    SetLevel(kBlue, c.level);
    SetExperience(TypeResource::Blue, c.experience);
    OpenDie(kBlue);
    // Read before the press, since a level-up redraws the button for the new level and hides
    // whether it could be pressed at the start.
    const bool pressable = UpgradePressable();
    // The result is ignored on purpose: in the refused cases the button is disabled and takes no
    // press.
    Press("Upgrade", "UpgradeButton");
    Page().Upgrade();  // as a press that reached a button not meant to take it
    EXPECT_EQ(Level(kBlue), c.levelAfter);
    EXPECT_EQ(Experience(TypeResource::Blue), c.experienceAfter);
    if (c.levelAfter > c.level) {
        EXPECT_TRUE(pressable);
        // An ASSERT, because calling front() on an empty vector in the next check would be
        // undefined.
        ASSERT_EQ(upgraded.size(), 1u) << "one level-up: the second call found too little experience";
        EXPECT_EQ(upgraded.front(), kBlue);
        EXPECT_EQ(Page()._levelText->text(), "LVL " + std::to_string(c.levelAfter));
        EXPECT_EQ(Page().UpgradeEffectsPlayed(), 1);
    } else {
        EXPECT_FALSE(pressable);
        EXPECT_TRUE(upgraded.empty());
    }
}

// With 900 + 350 = 1250 experience at level 7 the press takes 900 and leaves 350 at level 8. With
// 750 it is 150 short, and at the top level even 50000 buys nothing. The lambda turns each case's
// name into the test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CubeStatsLevelUpTest,
    ::testing::Values(LevelUpCase{"ExactCap", 7, kCapOf7, 8, 0}, LevelUpCase{"BelowCap", 7, 750, 7, 750},
                      LevelUpCase{"SpareAfterTheCap", 7, kCapOf7 + 350, 8, 350},
                      LevelUpCase{"MaxWithSpareExperience", kBlueMax, 50000, kBlueMax, 50000}),
    [](const auto& info) { return std::string(info.param.name); });

// The player level and the readied round both allow free level-ups here, so neither of them
// explains why none is offered.
TEST_F(CubeStatsPanelTest, TheMaxRowReadsMaxAndCannotBePressedWhateverTheExperience) {
    BootAt(3);
    SetLevel(kBlue, kBlueMax);
    SetExperience(TypeResource::Blue, 50000);
    ReadyRound();
    OpenDie(kBlue);
    EXPECT_EQ(UpgradeLabel(), "MAX");
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(UpgradePressable());
    EXPECT_FALSE(FreeShown()) << "no free level-up past the top";
    // The shine and the attention animation stay off in spite of 50000 experience, so they cannot
    // follow the experience alone.
    EXPECT_FALSE(Active(Page()._shine.Get()));
    EXPECT_FALSE(Page().AttentionPlaying());
    Page().RewardUpgrade();
    EXPECT_EQ(Level(kBlue), kBlueMax);
}

// The level handed to the profile is 40, yet the page and the tile both show 12: the drawing is
// held to the top level whatever was stored.
TEST_F(CubeStatsPanelTest, ASavedLevelPastTheTopReadsAsTheMaxRow) {
    BootAt(1);
    SetLevel(kBlue, 40);
    OpenDie(kBlue);
    EXPECT_EQ(Page()._levelText->text(), "LVL 12");
    EXPECT_EQ(UpgradeLabel(), "MAX");
    EXPECT_EQ(Tile(kBlue)._levelText->text(), "12");
    EXPECT_EQ(Tile(kBlue)._progressText->text(), "MAX");
}

TEST_F(CubeStatsPanelTest, ALevelUpOnADieNotOwnedSpendsNothing) {
    BootAt(1);
    // Guards the premise: if the save already owned this die, the checks below would be testing an
    // ordinary level-up.
    ASSERT_FALSE(Profile().HasDice(kPurple));
    SetExperience(TypeResource::Purple, 5000);
    // Opened directly, because OpenDie goes through the die's tile and a die that is not owned has
    // no active tile to press.
    Page().ShowPanel(kPurple);
    Page().Upgrade();
    EXPECT_EQ(Experience(TypeResource::Purple), 5000);
    EXPECT_EQ(Level(kPurple), 1);
    EXPECT_TRUE(upgraded.empty());
}

// Separates two limits that normally coincide: how many rows the level table has and how far the
// die can rise. The die's own limit has to win for the paid and the free level-up alike.
TEST_F(CubeStatsPanelTest, ALevelTableLongerThanTheFacesStopsAtTheLastLevelTheDieCanRiseTo) {
    auto balance = ShippedBalance();
    auto& levels = balance->DiceIds.front().DiceConfigs.front()->DiceLevelsConfig->Stats;
    // Pushing back a reference to the vector's own last element is allowed: the standard has it
    // copied correctly even when the vector reallocates. The table is changed before BootAt
    // receives the balance.
    levels.push_back(levels.back());
    levels.push_back(levels.back());
    BootAt(3, balance);
    const auto blue = Dice(kBlue);
    // These two lines prove that the changed balance arrived: the die cannot rise from level 12,
    // although the table has rows beyond it.
    ASSERT_FALSE(blue->IsDiceUpgradable(kBlueMax));
    ASSERT_LT(kBlueMax, Velto::Runeclash::UI::UpgradeCollaborators::LevelRows(*blue));
    SetLevel(kBlue, kBlueMax);
    ReadyRound();

    // No experience is the state in which a free level-up would be due. Further down, 50000 makes
    // the paid one affordable, so both ways up are tried in turn.
    SetExperience(TypeResource::Blue, 0);
    OpenDie(kBlue);
    EXPECT_FALSE(FreeShown()) << "a die that cannot rise is offered no free level-up";
    EXPECT_FALSE(Tile(kBlue).RewardIndicatorShown());
    Page().RewardUpgrade();
    EXPECT_EQ(Level(kBlue), kBlueMax);

    SetExperience(TypeResource::Blue, 50000);
    // Redraws the open page from the new experience without going back through the list.
    Page().UpdateInfo();
    EXPECT_FALSE(UpgradePressable());
    Page().Upgrade();
    EXPECT_EQ(Level(kBlue), kBlueMax);
    EXPECT_EQ(Experience(TypeResource::Blue), 50000);
    EXPECT_TRUE(upgraded.empty());
}

// The level goes from 7 to 8 in the first round, stays at 8 on a second try, and reaches 9 once
// another round is readied. The experience is 250 before and after the first grant, so nothing was
// spent.
TEST_F(CubeStatsPanelTest, AFreeLevelUpPaysOncePerReadiedRoundWithoutSpending) {
    BootAt(3);
    ReadyRound();
    SetLevel(kBlue, 7);
    SetExperience(TypeResource::Blue, 250);
    // Shows the list so that the tile is drawn with the level and experience just set.
    Screen().ShowMainUpgrades();
    Step();
    EXPECT_TRUE(Tile(kBlue).RewardIndicatorShown());
    OpenDie(kBlue);
    ASSERT_TRUE(Press("Upgrade", "FreeUpgrade"));
    EXPECT_EQ(Level(kBlue), 8);
    EXPECT_EQ(Experience(TypeResource::Blue), 250);
    // A free level-up raises the same event as a paid one, with the die's id as its payload.
    EXPECT_EQ(upgraded, std::vector<std::int32_t>{kBlue});
    EXPECT_FALSE(Page()._rewardButton->_button->interactable());
    EXPECT_FALSE(FreeShown()) << "taken: the level-up button is back";
    EXPECT_TRUE(UpgradeShown());

    Page().RewardUpgrade();  // a second press before the next round
    EXPECT_EQ(Level(kBlue), 8);
    Screen().ShowMainUpgrades();
    Step();
    EXPECT_FALSE(Tile(kBlue).RewardIndicatorShown());

    ReadyRound();
    Screen().ShowMainUpgrades();
    Step();
    EXPECT_TRUE(Tile(kBlue).RewardIndicatorShown());
    OpenDie(kBlue);
    ASSERT_TRUE(Press("Upgrade", "FreeUpgrade"));
    EXPECT_EQ(Level(kBlue), 9);
    EXPECT_EQ(upgraded.size(), 2u);
}

// Reaching the cap exactly counts as enough: at 900 of 900 the paid button opens and the free one
// is withdrawn, although the player level and the round would allow it.
TEST_F(CubeStatsPanelTest, WithEnoughExperienceTheFreeLevelUpIsNotOfferedAndCannotBeTaken) {
    BootAt(3);
    ReadyRound();
    SetLevel(kBlue, 7);
    SetExperience(TypeResource::Blue, kCapOf7);
    OpenDie(kBlue);
    EXPECT_FALSE(FreeShown());
    EXPECT_TRUE(UpgradePressable());
    EXPECT_FALSE(Tile(kBlue).RewardIndicatorShown());
    Page().RewardUpgrade();
    EXPECT_EQ(Level(kBlue), 7);
    EXPECT_EQ(Experience(TypeResource::Blue), kCapOf7);
}

TEST_F(CubeStatsPanelTest, DieFiveShowsTheFreeButtonButAPressGrantsNothingAndDisablesIt) {
    BootAt(3);
    Own({kTeal});
    ReadyRound();
    const auto teal = Dice(kTeal);
    // Zero experience keeps the paid level-up out of reach, which the free button needs in order
    // to appear. The currency is taken from the die's config, so the test does not assume which
    // one it is.
    SetExperience(teal->TypeResource(), 0);
    OpenDie(kTeal);
    ASSERT_TRUE(FreeShown());
    EXPECT_EQ(Page()._rewardButton->AdsType(), 0);
    // The press itself succeeds because the button is enabled; what fails to follow is the
    // level-up. This die's advertisement type is 0, unlike those of dice 1 to 4.
    ASSERT_TRUE(Press("Upgrade", "FreeUpgrade"));
    EXPECT_EQ(Level(kTeal), 1);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_FALSE(Page()._rewardButton->_button->interactable());
}

// For ids 1 to 4 the result is the id plus 8; the ids just outside, 0 and 5, give 0. The function
// is static, so nothing is booted.
TEST_F(CubeStatsPanelTest, TheAdvertisementTypesOfTheFourColours) {
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(1), 9);
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(2), 10);
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(3), 11);
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(4), 12);
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(5), 0);
    EXPECT_EQ(CubeStatsPanel::AdsTypeOf(0), 0);
}

// The owned ids are 1, 2 and 3. Blue has none before it, and purple has none after it because 4 is
// not owned.
TEST_F(CubeStatsPanelTest, WithThreeOwnedDiceTheArrowsShowOnlyWhereADieLies) {
    BootAt(3);
    Own({kGreen, kPurple});
    ASSERT_FALSE(Profile().HasDice(kYellow));
    struct Case {
        int id;
        bool prev;
        bool next;
    };
    for (const Case c : {Case{kBlue, false, true}, Case{kGreen, true, true}, Case{kPurple, true, false}}) {
        SCOPED_TRACE(c.id);
        OpenDie(c.id);
        EXPECT_EQ(Active(Page()._prevCubeButton.Get()), c.prev);
        EXPECT_EQ(Active(Page()._nextCubeButton.Get()), c.next);
    }
    OpenDie(kBlue);
    // The arrow's picture comes from the config of the die it leads to, not from the die on show.
    EXPECT_EQ(Page()._nextCubeIcon->sprite(), Dice(kGreen)->DiceIconsConfig->MiniIconForSwitchButton);
    ASSERT_TRUE(Press("Upgrade", "NextCube"));
    EXPECT_EQ(Page().Dice()->Id, kGreen);
    ASSERT_TRUE(Press("Upgrade", "NextCube"));
    EXPECT_EQ(Page().Dice()->Id, kPurple);
    ASSERT_TRUE(Press("Upgrade", "PrevCube"));
    EXPECT_EQ(Page().Dice()->Id, kGreen);
}

TEST_F(CubeStatsPanelTest, AFaceWhoseCountRisesShowsTheGainOnlyWhenTheDieCanRise) {
    BootAt(1);
    SetLevel(kBlue, 1);
    const auto blue = Dice(kBlue);
    // Blue's fifth face keeps its unit from level 1 to 2 and its count goes from 1 to 2.
    constexpr int kFace = 4;
    // The expected "+1" rests on the balance data, so these two lines fail first if the face
    // changes its unit or gains another number.
    ASSERT_EQ(blue->GetUnitBySide(1, kFace), blue->GetUnitBySide(2, kFace));
    ASSERT_EQ(blue->GetSpawnCount(2, kFace) - blue->GetSpawnCount(1, kFace), 1);
    auto& face = *Page()._upgradeViewers[kFace].Get();

    // Exactly the cap of level 1, the least experience with which the die can rise.
    SetExperience(TypeResource::Blue, blue->GetDiceStatsByLvl(1).ExpCap);
    OpenDie(kBlue);
    EXPECT_TRUE(face.NextShown());
    EXPECT_EQ(face._nextStatText->text(), "+1");
    EXPECT_EQ(face._statText->text(), "1");

    SetExperience(TypeResource::Blue, 0);
    Page().UpdateInfo();
    EXPECT_FALSE(face.NextShown());
    EXPECT_EQ(face._statText->text(), "1");
    EXPECT_FALSE(Page()._upgradeViewers[0]->NextShown()) << "a face that does not change";
}

// Buttons are indexed from 0 but named from 1 on the screen, so _weaponButtons[1] is the one
// pressed as "Unit2".
TEST_F(CubeStatsPanelTest, TheLockedUnitButtonShowsItsUnlockLevelAndTakesNoPress) {
    BootAt(1);
    SetLevel(kBlue, 1);
    OpenDie(kBlue);
    auto& second = *Page()._weaponButtons[1].Get();
    EXPECT_FALSE(second._button->interactable());
    EXPECT_EQ(second._lockText->text(),
              "lvl " + std::to_string(Dice(kBlue)->DiceUnitsConfig->LevelUnlockEpic));
    EXPECT_TRUE(Page()._weaponButtons[0]->_button->interactable());
    EXPECT_FALSE(Press("Upgrade", "Unit2"));
}

}  // namespace
}  // namespace idle_upgrade_test

namespace idle_upgrade_test {
namespace {

// A stored level of -3 has to read as 1 in all three places. WeaponButton::Power throws for a
// level below the first entry, so an unbounded level would end in an exception instead of a wrong
// figure.
TEST_F(CubeStatsPanelTest, ASavedLevelBelowOneReadsAsOne) {
    // The save must be on disk before BootAt, which loads it. The directory is made first because
    // an ofstream does not create one, and the temporary stream closes at the end of its
    // statement, so the file is complete by then.
    std::filesystem::create_directories(_data.Path());
    std::ofstream(_data.Path() / "save.json")
        << R"({"Dice": {"value": {"CurrentVersion": 1, "Available": [{"CurrentVersion": 0, "Id": 1, "UpgradeLevel": -3}]}}})";
    BootAt(1);
    OpenDie(kBlue);
    EXPECT_EQ(Page()._levelText->text(), "LVL 1");
    EXPECT_EQ(Tile(kBlue)._levelText->text(), "1");
    EXPECT_EQ(
        Page()._weaponButtons[0]->_powerValueText->text(),
        std::to_string(Velto::Runeclash::UI::WeaponButton::Power(Dice(kBlue)->DiceUnitsConfig->Units[0], 1)));
}

}  // namespace
}  // namespace idle_upgrade_test
