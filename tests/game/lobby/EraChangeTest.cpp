/*
 * Plays the change from one era to the next and checks the screen that animates it and the window
 * of dice that follows. Tests boot the game scene on a saved level, give the profile its dice,
 * then show the transition panel or the window directly and step the clock through the animations.
 * Pressing Continue leads from the finished transition to the window, which builds one row for
 * each owned die. The boot has to come first, since the helpers look up panels of the running
 * scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Templates/EraScreensLayout.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/TransitionAge/TransitionAge.h"
#include "game/UI/TransitionAge/TransitionRow.h"
#include "game/UI/TransitionAge/WindowUnitsEvolution.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::TransitionAge;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;
using Velto::Runeclash::UI::WindowUnitsEvolution;

// The era change of the game scene, headless.
class EraChangeTest : public testing_support::GameBootFixture {
protected:
    UIHandler& Ui() { return SceneService<UIHandler>(); }
    TransitionAge& Era() { return *Ui().GetPanel<TransitionAge>(); }
    WindowUnitsEvolution& Window() { return *Era()._windowUnitsEvolution; }
    // Owns exactly these dice of the configuration, by id (the first die is always owned).
    void Own(const std::vector<int>& ids) {
        // Dice are added here, none is taken away, so the pack test confirms the resulting
        // ownership before it relies on it.
        for (int id : ids) {
            if (!Profile().HasDice(id)) {
                Profile().AddDice(id);
            }
        }
    }
    void PlayTransition() {
        Ui().ShowByPanelType(UIPanels::TransitionAge);
        // Without this check a panel that failed to open would pass the wait below at once, as no
        // transition would be running.
        ASSERT_TRUE(Era().IsShown());
        ASSERT_TRUE(StepUntil([&] { return !Era().IsTransitionRunning(); }, 900));
    }
};

// The ids in owned count from 1, the indexes in packs from 0. Owning {1, 3} gives packs {0, 2}:
// the gap stays, and die 3 does not move up into the place of die 2.
struct PackCase {
    std::string name;
    std::vector<int> owned;
    std::vector<int> packs;
};

class EraChangePackTest : public EraChangeTest, public testing::WithParamInterface<PackCase> {};

TEST_P(EraChangePackTest, EachOwnedDieGetsARowFromThePackAtItsPlaceInTheConfiguration) {
    const EraScreensLayout layout = EraScreensLayout::BuiltIn();
    const PackCase& c = GetParam();
    Boot(nullptr, 0);
    Own(c.owned);
    for (int id = 1; id <= 5; ++id) {
        ASSERT_EQ(Profile().HasDice(id), std::find(c.owned.begin(), c.owned.end(), id) != c.owned.end())
            << "die " << id;
    }
    // Level 8 is the first of the second era, so the window now shows the step from era 0 to era
    // 1.
    Profile().SetCurrentLevel(8);
    Window().Show("Icon/flag");
    EXPECT_EQ(Window().RowPacks(), c.packs);
    ASSERT_EQ(Window().Items().size(), c.packs.size());
    for (std::size_t i = 0; i < c.packs.size(); ++i) {
        const auto& pack = layout.packs[static_cast<std::size_t>(c.packs[i])];
        // A pack holds one sprite per era; the first cell shows the die's look in the era left
        // behind, the second its look in the new one.
        EXPECT_EQ(Window().Items()[i]->_firstCell->sprite(), pack[0]) << "row " << i;
        EXPECT_EQ(Window().Items()[i]->_secondCell->sprite(), pack[1]) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Dice, EraChangePackTest,
                         testing::Values(PackCase{"ThreeDice", {1, 2, 3}, {0, 1, 2}},
                                         PackCase{"TheSecondMissing", {1, 3}, {0, 2}},
                                         PackCase{"BlueAndYellow", {1, 4}, {0, 3}}),
                         [](const testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST_F(EraChangeTest, ContinueOpensTheWindowOnceOverTheLobby) {
    Boot(nullptr, 8);
    Own({1, 2, 3});
    PlayTransition();
    EXPECT_FLOAT_EQ(Era()._continueButton->transform().localScale().x, 1.0f);
    ASSERT_TRUE(Era()._continueButton->interactable());
    Era()._continueButton->Click();
    Era()._continueButton->Click();
    // Calls the handler past the button, so the rule of opening once cannot rest on the button
    // being disabled.
    Era().Continue();
    EXPECT_EQ(Window().Items().size(), 3u) << "one set of rows";
    EXPECT_TRUE(Ui().GetStartPanel()->IsShown());
    EXPECT_FLOAT_EQ(Window()._canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(Window()._canvasGroup->blocksRaycasts());
    EXPECT_EQ(Window()._towerImage->sprite(), EraScreensLayout::BuiltIn().eras[1].tower);
}

TEST_F(EraChangeTest, ShowingTheWindowAgainWithoutHidingAddsASecondSetOfRows) {
    Boot(nullptr, 8);
    Own({1, 2, 3});
    Window().Show("a");
    Window().Show("b");
    // Show appends its rows and leaves the earlier ones: 3 + 3 = 6. This is why Continue has to
    // call it a single time.
    EXPECT_EQ(Window().Items().size(), 6u);
}

TEST_F(EraChangeTest, AShowDuringTheFadeOutLeavesTheWindowSeen) {
    Boot(nullptr, 8);
    Window().Show("a");
    Window().Hide();
    // Leaves the fade-out part of the way through when the next Show arrives.
    StepSeconds(0.2f);
    Window().Show("a");
    StepSeconds(1.0f);
    // A second later the old fade would have run out. Had it gone on, it would have left the
    // window transparent or deaf to touches.
    EXPECT_FLOAT_EQ(Window()._canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(Window()._canvasGroup->interactable());
    EXPECT_TRUE(Window()._canvasGroup->blocksRaycasts());
    // An uninterrupted Hide still ends fully transparent and lets touches through to what lies
    // below.
    Window().Hide();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Window()._canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(Window()._canvasGroup->blocksRaycasts());
}

TEST_F(EraChangeTest, ATransitionCutShortPutsTheSlotsTheShackleAndTheLockBack) {
    Boot(nullptr, 8);
    // Taken before anything moves, as the places to which both the cut and the complete transition
    // must return.
    const glm::vec2 slot0 = Era()._towersTransform[0]->anchoredPosition();
    const glm::vec2 slot1 = Era()._towersTransform[1]->anchoredPosition();
    Ui().ShowByPanelType(UIPanels::TransitionAge);
    StepSeconds(1.4f);
    ASSERT_TRUE(Era().IsTransitionRunning());
    // Makes sure that the cut comes mid-movement; otherwise the later position checks would prove
    // nothing.
    ASSERT_NE(Era()._towersTransform[0]->anchoredPosition(), slot0) << "the slots are on their way";
    Ui().ShowLobby();
    // Long enough for a leftover animation to show itself by moving the slots or the lock again.
    StepSeconds(3.0f);
    EXPECT_EQ(Era()._towersTransform[0]->anchoredPosition(), slot0);
    EXPECT_EQ(Era()._towersTransform[1]->anchoredPosition(), slot1);
    EXPECT_EQ(Era()._lockPart[0]->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Era()._lockPart[1]->transform().localEulerAngles(), glm::vec3(0.0f));
    EXPECT_FALSE(Era().IsTransitionRunning());

    // The next one starts from there and plays through.
    PlayTransition();
    EXPECT_EQ(Era()._towersTransform[0]->anchoredPosition(), slot0);
    EXPECT_EQ(Era()._towersTransform[1]->anchoredPosition(), slot1);
    EXPECT_EQ(Era()._lockPart[0]->transform().localScale(), glm::vec3(1.0f));
    // The first tower icon ends on the tower of the new era, so the second run reached its end.
    EXPECT_EQ(Era()._towersIcon[0]->sprite(), EraScreensLayout::BuiltIn().eras[1].tower);
}

}  // namespace
