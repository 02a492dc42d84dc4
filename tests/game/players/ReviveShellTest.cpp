/*
 * Runs the revive offer through the game's real screens: the player's tower is felled, and then
 * the revive button, the countdown or a win by the other side settles the round. Each test first
 * swaps the fixture's recording screens for the scene's UIHandler and makes an advertisement
 * available, since without one no offer opens. The waits follow the panel's timing, a fade-in and
 * then a ten-second ring, and a lost round ends about a second after the offer closes.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/RevivePanel.h"
#include "game/UI/UIHandler.h"
#include "tests/game/players/PlayersFixture.h"

namespace players_test {
namespace {

using Velto::Runeclash::UI::BattleRoundPanel;
using Velto::Runeclash::UI::RevivePanel;
using Velto::Runeclash::UI::UIHandler;
using Velto::Utility::RoundResult;
using Velto::Utility::RoundState;

// The game scene's own screens answer the fallen tower: the shell shows its revive screen, whose buttons
// and countdown decide.
class ReviveShellTest : public PlayersFixture {
protected:
    void BootWithShell() {
        BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
        // BootBattle installs the recording screens, so the shell has to be set after it.
        Players().SetScreens(&Shell());
        Ads().SetAvailable(true);
        StepSeconds(0.6f);
    }
    UIHandler& Shell() {
        auto* shell = engine::World::Current().Scenes().FindObjectOfType<UIHandler>();
        EXPECT_NE(shell, nullptr);
        return *shell;
    }
    RevivePanel& Panel() { return *Shell().GetPanel<RevivePanel>(); }
};

TEST_F(ReviveShellTest, TheFallenTowerShowsTheReviveScreenAloneAndItsButtonRevives) {
    BootWithShell();
    Fell(BlueTower());
    ASSERT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Panel().OfferOpen());
    EXPECT_FALSE(Shell().GetPanel<BattleRoundPanel>()->IsShown());
    // The button does not have to accept clicks at once, so the test waits before checking that it
    // does.
    StepSeconds(2.0f);
    ASSERT_TRUE(Panel()._reviveButton->IsInteractable());
    Panel()._reviveButton->Click();
    EXPECT_TRUE(Players().UsedRevive());
    const auto& health = *BlueTower().Health();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.InitialHealth() / 2.0f);
    EXPECT_TRUE(Shell().GetPanel<BattleRoundPanel>()->IsShown());
    EXPECT_FALSE(Panel().IsShown());
    // Longer than the ten-second ring, so a countdown still running after the revive would have
    // lost the round by now.
    StepSeconds(15.0f);
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

TEST_F(ReviveShellTest, UnansweredTheRoundIsLostWhenTheRingEnds) {
    BootWithShell();
    Fell(BlueTower());
    // The ring starts after the fade-in. With 9.5 of its 10 seconds gone, the half second left is
    // shown rounded up as "1".
    StepSeconds(RevivePanel::kFadeInDelay + RevivePanel::kFadeInDuration + 9.5f);
    EXPECT_EQ(Round().State(), RoundState::Playing) << "lost before the ring ended";
    EXPECT_EQ(Panel()._timerText->text(), "1");
    StepSeconds(0.6f);
    EXPECT_FALSE(Panel().OfferOpen());
    // The closed offer does not end the round at once; the loss follows about a second later.
    StepSeconds(1.1f);
    EXPECT_EQ(Round().State(), RoundState::Ended);
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

// A round won while the ring runs: its end must not lose the next round, which offers its own revive.
TEST_F(ReviveShellTest, ARoundWonDuringTheOfferStaysWonAndTheNextRoundGetsAFreshOffer) {
    BootWithShell();
    Fell(BlueTower());
    Fell(RedTower());
    StepSeconds(3.0f);
    ASSERT_EQ(Round().Result, RoundResult::Win);
    PressStart();
    DeclineOffer();
    StepSeconds(12.0f);  // the old offer's ring runs out meanwhile
    ASSERT_EQ(Round().State(), RoundState::Playing);
    // The win moved the level index from 0 to 1, and the old ring's end took nothing back.
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);

    Fell(BlueTower());
    EXPECT_TRUE(Panel().OfferOpen());
    // A full ring shows that the new offer starts its own countdown and does not carry on the old
    // one.
    EXPECT_EQ(Panel()._timerText->text(), "10");
    StepSeconds(2.0f);
    Panel()._reviveButton->Click();
    EXPECT_TRUE(Players().UsedRevive());
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

}  // namespace
}  // namespace players_test
