/*
 * Boots the game scene on a saved level and checks what the lobby shows for it: the era's island,
 * the bar of stage cells, the battle button and the reward buttons. The saved level picks the era
 * and the place within it; the arrows then slide the islands, and when a slide ends the bar and
 * the battle button follow the island in view. Tests wait for the lobby to be shown and mostly let
 * 0.8 s pass before acting, because an arrow pressed during a slide is ignored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/Templates/EraScreensLayout.h"
#include "game/Templates/LobbyTemplateBuilder.h"
#include "game/UI/Element/RewardButtons/RewardTimerButton.h"
#include "game/UI/StartPanel/Island.h"
#include "game/UI/StartPanel/IslandsViewController.h"
#include "game/UI/StartPanel/ProgressStageBar.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::IslandsViewController;
using Velto::Runeclash::UI::ProgressStageBar;
using Velto::Runeclash::UI::StartPanel;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;

// The reference for the cells' sprites, which CellStates turns back into letters.
const EraScreensLayout kLayout = EraScreensLayout::BuiltIn();

// The lobby of the game scene, headless, on the saved level the test boots with.
class LobbyTest : public testing_support::GameBootFixture {
protected:
    UIHandler& Ui() { return SceneService<UIHandler>(); }
    StartPanel& Lobby() { return *Ui().GetStartPanel(); }
    ProgressStageBar& Bar() { return *Lobby()._progressStageBar; }
    IslandsViewController& Islands() { return *Lobby()._islandsViewController; }

    // Each cell's state by its sprite: 'p' passed, 'c' current, 'l' later.
    std::string CellStates() {
        std::string states;
        const int count = static_cast<int>(Bar().Cells().size());
        for (int i = 0; i < count; ++i) {
            const std::string& sprite = Bar().Cells()[static_cast<std::size_t>(i)]->sprite();
            // The two end cells have sprite sets of their own. In each set index 0 is passed, 1
            // current and 2 later; a sprite outside the set becomes '?', which fails the
            // comparison.
            const auto& set = i == 0           ? kLayout.leftCell
                              : i == count - 1 ? kLayout.rightCell
                                               : kLayout.middleCell;
            states += sprite == set[0] ? 'p' : sprite == set[1] ? 'c' : sprite == set[2] ? 'l' : '?';
        }
        return states;
    }
    std::string AreaText() { return Bar()._areaTMP->text(); }
    bool AreaShown() { return Bar()._areaTMP->gameObject().activeSelf(); }
    bool CompleteShown() { return Bar()._completeIcon->activeSelf(); }
    std::string LevelText() { return Bar()._lvlTMP->text(); }
    bool Pressable(const engine::Ref<engine::ui::Button>& button) { return button->interactable(); }

    // An arrow pressed through the UI's touch routing, then the slide let run out.
    bool PressArrow(const char* name) {
        const bool pressed = ScreenButtonPresser::Press(world(), "Start", name);
        // Outlasts the slide, so a following press is not swallowed by it.
        StepSeconds(0.8f);
        return pressed;
    }
};

// A saved level and what the lobby must show for it. The area counts from 1 and the level text
// from 0, both within the era, so their numbers differ by one.
struct EraCase {
    int savedLevel;
    int era;
    std::string stage;
    std::string cells;
    std::string area;
    std::string level;
};

class LobbyEraTest : public LobbyTest, public testing::WithParamInterface<EraCase> {};

TEST_P(LobbyEraTest, TheBarShowsTheLevelWithinTheCurrentEra) {
    const EraCase& c = GetParam();
    Boot(nullptr, c.savedLevel);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    EXPECT_EQ(Islands().CurrentIsland(), c.era);
    EXPECT_EQ(Bar()._stageTMP->text(), c.stage);
    EXPECT_EQ(CellStates(), c.cells);
    EXPECT_EQ(AreaText(), c.area);
    EXPECT_TRUE(AreaShown());
    EXPECT_FALSE(CompleteShown());
    EXPECT_EQ(LevelText(), c.level);
    EXPECT_TRUE(Lobby().IsBattleButtonActive());
    // The row puts the era's island in the middle.
    EXPECT_EQ(
        Islands()._container->anchoredPosition(),
        IslandsViewController::kDefaultPosition + static_cast<float>(c.era) * IslandsViewController::kStep);
    // The islands up to and including the current era are open, those after it locked.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Islands()._islands[static_cast<std::size_t>(i)]->IsLocked(), i > c.era) << "island " << i;
    }
}

// The eras begin at levels 0, 8, 16 and 24. Saved level 9 is 9 - 8 = 1 in the second era: one cell
// passed, the second current, area 2 and LVL 1. Level 35 is 35 - 24 = 11, the twelfth and last
// cell. Level 40 gives 16, and the texts run on past the end to 17 and LVL 16.
INSTANTIATE_TEST_SUITE_P(
    Eras, LobbyEraTest,
    testing::Values(
        EraCase{9, 1, "EGYPT", "pcllllll", "AREA <color=#FFEB04FF>2</color> /8", "LVL 1"},
        EraCase{1, 0, "ANCIENT WORLD", "pcllllll", "AREA <color=#FFEB04FF>2</color> /8", "LVL 1"},
        EraCase{16, 2, "MEDIEVAL", "clllllll", "AREA <color=#FFEB04FF>1</color> /8", "LVL 0"},
        EraCase{35, 3, "MODERN", "pppppppppppc", "AREA <color=#FFEB04FF>12</color> /12", "LVL 11"},
        // Past the last era's end: still the last era, every cell passed.
        EraCase{40, 3, "MODERN", "pppppppppppp", "AREA <color=#FFEB04FF>17</color> /12", "LVL 16"}));

TEST_F(LobbyTest, BrowsingLeftShowsThePassedEraAndRightTheEraToComeAndOnlyTheCurrentOneStarts) {
    Boot(nullptr, 9);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    StepSeconds(0.8f);

    ASSERT_TRUE(PressArrow(LobbyTemplateBuilder::kPrevIslandName));
    EXPECT_EQ(Islands().CurrentIsland(), 0);
    EXPECT_EQ(Bar()._stageTMP->text(), "ANCIENT WORLD");
    EXPECT_EQ(CellStates(), "pppppppp");
    EXPECT_FALSE(AreaShown());
    EXPECT_TRUE(CompleteShown());
    // A passed era shows its full eight levels, not the 9 of the saved level. The era to come,
    // further down, shows -1 and not the -7 that 9 - 16 would give.
    EXPECT_EQ(LevelText(), "LVL 8");
    EXPECT_FALSE(Lobby().IsBattleButtonActive());
    // The battle belongs to the current era, so browsing away from it disables the button and
    // coming back enables it.
    EXPECT_FALSE(Pressable(Lobby()._battleButton));
    EXPECT_FALSE(Pressable(Islands()._prevIslandButton)) << "no island left of the first";

    ASSERT_TRUE(PressArrow(LobbyTemplateBuilder::kNextIslandName));
    EXPECT_TRUE(Lobby().IsBattleButtonActive());
    EXPECT_EQ(CellStates(), "pcllllll");

    ASSERT_TRUE(PressArrow(LobbyTemplateBuilder::kNextIslandName));
    EXPECT_EQ(Islands().CurrentIsland(), 2);
    EXPECT_EQ(Bar()._stageTMP->text(), "MEDIEVAL");
    EXPECT_EQ(CellStates(), "llllllll") << "no cell is current in an era to come";
    EXPECT_EQ(LevelText(), "LVL -1");
    EXPECT_TRUE(AreaShown());
    EXPECT_FALSE(Lobby().IsBattleButtonActive());
    EXPECT_TRUE(Islands()._islands[2]->IsLocked());
}

TEST_F(LobbyTest, AnArrowDuringASlideDoesNothing) {
    Boot(nullptr, 9);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    StepSeconds(0.8f);
    int changes = 0;
    Islands().IslandChanged.Add([&](int) { ++changes; });
    Islands().Next();
    // Two steps put the slide under way, so the next two calls arrive in the middle of it.
    Step(2);
    ASSERT_TRUE(Islands().IsSliding());
    Islands().Next();
    Islands().Previous();
    StepSeconds(0.8f);
    EXPECT_EQ(Islands().CurrentIsland(), 2);
    // One announcement for three calls. Had the later ones counted, there would be more of them,
    // or the islands would have come to rest elsewhere.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Islands()._container->anchoredPosition(),
              IslandsViewController::kDefaultPosition + 2.0f * IslandsViewController::kStep);
}

TEST_F(LobbyTest, UnlockingTheArrowsKeepsTheFirstIslandsLeftArrowUnpressableAndNoPressLeavesTheIslands) {
    Boot(nullptr, 9);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    StepSeconds(0.8f);
    ASSERT_TRUE(PressArrow(LobbyTemplateBuilder::kPrevIslandName));
    ASSERT_EQ(Islands().CurrentIsland(), 0);

    // False locks both arrows. True does not simply enable them: each is judged again by whether
    // an island lies on its side, so the left one stays off at island 0.
    Lobby().ChangeLockSwitchIslandButtons(false);
    EXPECT_FALSE(Pressable(Islands()._prevIslandButton));
    EXPECT_FALSE(Pressable(Islands()._nextIslandButton));
    Lobby().ChangeLockSwitchIslandButtons(true);
    EXPECT_FALSE(Pressable(Islands()._prevIslandButton)) << "each arrow back to its own rule";
    EXPECT_TRUE(Pressable(Islands()._nextIslandButton));

    // Forces the arrow on to show that the move itself checks the range and does not depend on the
    // button's state.
    Islands()._prevIslandButton->SetInteractable(true);
    Islands()._prevIslandButton->Click();
    StepSeconds(0.8f);
    EXPECT_EQ(Islands().CurrentIsland(), 0) << "no island left of the first to go to";
}

TEST_F(LobbyTest, ShowingTheLobbyAgainEndsARunningSlideOnTheCurrentEra) {
    Boot(nullptr, 9);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    StepSeconds(0.8f);
    int changes = 0;
    Islands().IslandChanged.Add([&](int) { ++changes; });
    Islands().Next();
    Step(3);
    ASSERT_TRUE(Islands().IsSliding());
    // Refreshing the lobby stops the slide and puts the row back on the current era's island at
    // once, without raising IslandChanged.
    Lobby().UpdateInfo();
    StepSeconds(0.8f);
    EXPECT_EQ(changes, 0) << "the cut slide announces no island";
    EXPECT_EQ(Islands().CurrentIsland(), 1);
    EXPECT_EQ(Islands()._container->anchoredPosition(),
              IslandsViewController::kDefaultPosition + IslandsViewController::kStep);
    EXPECT_TRUE(Lobby().IsBattleButtonActive());
    EXPECT_EQ(CellStates(), "pcllllll");
}

TEST_F(LobbyTest, TheBattleButtonClickedTwiceStartsOneRound) {
    Boot(nullptr, 9);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    StepSeconds(0.8f);
    Lobby()._battleButton->Click();
    // No step runs between the clicks, so the first one must block the second immediately and not
    // on a later frame.
    Lobby()._battleButton->Click();
    EXPECT_EQ(Lobby().BattlesStarted(), 1);
}

TEST_F(LobbyTest, TheFreeGemsButtonShowsFromTheLevelAfterTheHardStartAndPaysItsAmount) {
    auto balance = ShippedBalance();
    // Read from the balance, so the test follows the setting when it is retuned.
    const int start = balance->RoundReward->HardLevelDropStartLevel();
    Boot(balance, start + 1);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    auto* gems = Lobby()._rewardGemsButton.Get();
    ASSERT_TRUE(gems->gameObject().activeSelf());
    EXPECT_TRUE(Lobby()._buttonsPopUp->activeSelf());
    // The shop's starter offer shows with the other tabs (level n = saved + 1), the premium one after it.
    EXPECT_EQ(Lobby()._starterPackButton->activeSelf(), start + 2 >= balance->OpenOtherButtonTargetRound);
    EXPECT_FALSE(Lobby()._premiumPackButton->activeSelf());
    EXPECT_GT(Lobby().Reward(), 0);
}

TEST_F(LobbyTest, BeforeTheHardStartTheFreeGemsButtonAndTheSideButtonsStayHidden) {
    auto balance = ShippedBalance();
    const int start = balance->RoundReward->HardLevelDropStartLevel();
    ASSERT_GE(start, 1);
    // At the hard start itself the gems are still hidden; they come one level later, as the test
    // above shows.
    Boot(balance, start);
    ASSERT_TRUE(StepUntil([&] { return Lobby().IsShown(); }));
    EXPECT_FALSE(Lobby()._rewardGemsButton->gameObject().activeSelf());
    // Only the shop's starter offer (from the level that opens the other tabs) can show the side buttons.
    const bool offered = start + 1 >= balance->OpenOtherButtonTargetRound;
    EXPECT_EQ(Lobby()._starterPackButton->activeSelf(), offered);
    // With the gems hidden, the side buttons' parent is active exactly when the starter offer is.
    EXPECT_EQ(Lobby()._buttonsPopUp->activeSelf(), offered);
}

TEST(ProgressStageBarTest, TheAreaColourIsWrittenAsEightHexDigits) {
    // Two digits per channel, in the order red, green, blue, alpha: 235 is EB, and 4 keeps its
    // leading zero as 04.
    EXPECT_EQ(ProgressStageBar::HexColor({1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}), "FFEB04FF");
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80. Values outside 0 to 1 are clamped first, so
    // 2 gives FF and -1 gives 00.
    EXPECT_EQ(ProgressStageBar::HexColor({0.0f, 0.5f, 2.0f, -1.0f}), "0080FF00");
}

}  // namespace
