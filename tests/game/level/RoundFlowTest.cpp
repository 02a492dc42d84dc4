/*
 * Plays whole rounds and checks them by the ordered log of events they raise, the round's fields
 * and the saved profile. A test starts the level, presses the start button where a later saved
 * level leaves the lobby waiting, then asks for experience, a win or a loss and steps the clock,
 * because the bar and the end of a round both take time. TakeLog hands over the log and empties
 * it, so a bare call drops the events of the setup and the next check sees what came afterwards.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoundFlowFixture.h"
#include "engine/core/Time.h"

namespace {

using Velto::Utility::RoundResult;
using Velto::Utility::RoundState;
using Strings = std::vector<std::string>;

class RoundFlowTest : public round_flow_test::RoundFlowFixture {
protected:
    // The shipped balance with in-round caps of 100, then 200.
    static std::shared_ptr<Velto::Runeclash::Data::GameBalance> BalanceWithCaps() {
        auto balance = ShippedBalance();
        // Row 0 is the cap while the in-round level is 0, row 1 the cap after the first level-up;
        // the tests read them back as ExpCap 100, then 200.
        balance->BattleExpLevels->Stats = {{100}, {200}};
        return balance;
    }
};

TEST_F(RoundFlowTest, FreshProfileStartsStraightIntoTheBattle) {
    Start();
    // All within Level.Start.
    EXPECT_EQ(TakeLog(), (Strings{"RoundReady", "RoundStarted", "Upgrade(Cube)"}));
    EXPECT_EQ(Round().State(), RoundState::Playing);
    EXPECT_FALSE(GameLevel().LevelConfig() == nullptr);
    EXPECT_FALSE(Balance().UseMonetization);
    // The direct start goes straight to Activate. The lobby's path, in the next test, puts
    // PreActivate and Restart before it.
    EXPECT_EQ(players.calls, (Strings{"Activate"}));
}

TEST_F(RoundFlowTest, LaterLevelWaitsForTheLobbyButton) {
    Start(nullptr, 3);
    EXPECT_EQ(TakeLog(), (Strings{"RoundReady"}));
    EXPECT_EQ(Round().State(), RoundState::ReadyToStart);
    EXPECT_TRUE(Balance().UseMonetization);
    EXPECT_TRUE(players.calls.empty());

    PressStart();
    // The press readies the round anew before starting it, so RoundReady comes a second time
    // although the round was ready already.
    EXPECT_EQ(TakeLog(), (Strings{"RoundReady", "RoundStarted", "Upgrade(Cube)"}));
    EXPECT_EQ(Round().State(), RoundState::Playing);
    EXPECT_EQ(players.calls, (Strings{"PreActivate", "Restart", "Activate"}));
}

TEST_F(RoundFlowTest, TheSavedLevelUnlocksItsDice) {
    // The shipped dice open after levels 0, 1, 4, 10 and 18. Set after the profile loaded, so only the
    // level's own unlocking can hand out the third die.
    Start(nullptr, 4);
    EXPECT_TRUE(Profile().HasDice(1));
    EXPECT_TRUE(Profile().HasDice(2));
    // Level 4 equals the third threshold, so a die opens on reaching its level, not after passing
    // it. The next threshold is 10, which keeps die 4 closed.
    EXPECT_TRUE(Profile().HasDice(3));
    EXPECT_FALSE(Profile().HasDice(4));
    EXPECT_EQ(Rounds().GetUnlockedDiceIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RoundFlowTest, StateChangesOutOfTurnDoNothing) {
    Start(nullptr, 3);
    TakeLog();
    GameLevel().Start();  // the round is ready, not ended
    GameLevel().Restart();
    GameLevel().StartBattle();
    // Drops what the one valid StartBattle logged, so the empty log below speaks for the two
    // refused calls alone.
    TakeLog();
    GameLevel().StartBattle();  // playing already
    GameLevel().Start();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Round().State(), RoundState::Playing);

    // Forget lets the request run on with nobody awaiting it. Its one-second wait moves with the
    // stepped clock, so 1.5 s is enough to see it through.
    GameLevel().Lose().Forget();
    StepSeconds(1.5f);
    EXPECT_EQ(TakeLog(), (Strings{"RoundEnded(false)"}));
    GameLevel().Win().Forget();  // the round has ended
    StepSeconds(1.5f);
    GameLevel().StartBattle();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

TEST_F(RoundFlowTest, ExperienceFillsTheBarToALevelUpAndTheRestIsLost) {
    Start(BalanceWithCaps());
    TakeLog();
    EXPECT_EQ(Round().ExpCap, 100);
    // Zero and negative amounts leave Exp untouched: 0 - 5 + 150 would give 145, but the sum read
    // below is 150.
    Rounds().AddExp(0);
    Rounds().AddExp(-5);
    Rounds().AddExp(150);
    EXPECT_EQ(Round().Exp, 150);

    // 30 points a second: the bar reaches 100 after about 3.3 s.
    StepSeconds(3.2f);
    EXPECT_EQ(Round().Level, 0);
    // 3.2 s at 30 points a second is 96, just short of the cap; the tolerance absorbs the rounding
    // to whole steps.
    EXPECT_NEAR(Round().Progress, 96.0f, 1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(Round().Level, 1);
    // Reaching the cap clears Exp and Progress together. Of the 150 points 100 paid for the level,
    // and the other 50 are not carried into the bar of 200.
    EXPECT_EQ(Round().Exp, 0);
    EXPECT_EQ(Round().Progress, 0.0f);
    EXPECT_EQ(Round().ExpCap, 200);
    EXPECT_EQ(TakeLog(), (Strings{"Upgrade(Classic)"}));

    // The lost 50 points never come back.
    StepSeconds(10.0f);
    EXPECT_EQ(Round().Level, 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(RoundFlowTest, ThePausedGameHoldsTheBar) {
    Start(BalanceWithCaps());
    TakeLog();
    EXPECT_TRUE(Rounds().SetPauseRound(true));
    // The return value tells whether the pause changed. Repeating the same value gives false and
    // raises no second event.
    EXPECT_FALSE(Rounds().SetPauseRound(true));
    EXPECT_EQ(TakeLog(), (Strings{"RoundPauseSet(true)"}));
    EXPECT_EQ(Round().State(), RoundState::Playing);

    engine::Time::SetTimeScale(0.0f);
    // Experience is accepted while time stands still, but the bar does not move towards it until
    // the time scale is back at 1.
    Rounds().AddExp(500);
    StepSeconds(10.0f);
    EXPECT_EQ(Round().Progress, 0.0f);
    EXPECT_EQ(Round().Level, 0);

    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(Rounds().SetPauseRound(false));
    // 4 s at 30 points a second is worth 120, past the cap of 100 yet too little for a second
    // level-up, hence a single Upgrade.
    StepSeconds(4.0f);
    EXPECT_EQ(Round().Level, 1);
    EXPECT_EQ(TakeLog(), (Strings{"RoundPauseSet(false)", "Upgrade(Classic)"}));
}

TEST_F(RoundFlowTest, TheSpecialOfferComesOncePerRunAtLevelTwo) {
    Start(BalanceWithCaps(), 2);
    PressStart();
    TakeLog();
    const auto levelUp = [this] {
        const int before = Round().Level;
        // Adds exactly the current cap, read afresh on each call (100, then 200), so one call
        // gives one level-up.
        Rounds().AddExp(Round().ExpCap);
        ASSERT_TRUE(StepUntil([&] { return Round().Level == before + 1; }));
    };
    levelUp();
    levelUp();
    // The first level-up of the run takes the special offer and the second falls back to the
    // classic one.
    EXPECT_EQ(TakeLog(), (Strings{"Upgrade(Special)", "Upgrade(Classic)"}));

    // Level 2 again, in the same run.
    GameLevel().Lose().Forget();
    // A loss leaves the saved level at 2, so the next press plays the same level again. The offer
    // stays away because the run has used it, not because the level changed.
    StepSeconds(1.5f);
    PressStart();
    TakeLog();
    levelUp();
    EXPECT_EQ(TakeLog(), (Strings{"Upgrade(Classic)"}));
}

// One order of the two end requests and its outcome. The request made first decides: from saved
// level 3 a win saves 4 and a loss keeps 3.
struct EndCase {
    const char* name;
    bool winFirst;
    float secondAfter;  // seconds between the two requests
    const char* ended;
    RoundResult result;
    int savedLevel;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of EndCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundEndTest : public RoundFlowTest, public testing::WithParamInterface<EndCase> {};

TEST_P(RoundEndTest, BothTowersFallingWithinOneSecondEndTheRoundOnce) {
    const EndCase& c = GetParam();
    Start(nullptr, 3);
    PressStart();
    TakeLog();
    auto request = [this](bool win) { (win ? GameLevel().Win() : GameLevel().Lose()).Forget(); };
    request(c.winFirst);
    // With zero no step runs in between, so both requests fall into the same frame.
    if (c.secondAfter > 0.0f) {
        StepSeconds(c.secondAfter);
    }
    request(!c.winFirst);
    // Brings the time since the first request to 0.9 s in every case (0.5 + 0.4, or 0 + 0.9), just
    // inside the one-second wait.
    StepSeconds(0.9f - c.secondAfter);
    EXPECT_TRUE(TakeLog().empty()) << "ended before its second";
    EXPECT_EQ(Round().State(), RoundState::Playing);

    // Now 2.9 s have passed since the first request. The second one's own wait ran out by 1.5 s at
    // the latest, so a second ending would be in the log.
    StepSeconds(2.0f);
    EXPECT_EQ(TakeLog(), (Strings{c.ended}));
    EXPECT_EQ(Round().State(), RoundState::Ended);
    EXPECT_EQ(Round().Result, c.result);
    EXPECT_EQ(Profile().GetCurrentLevel(), c.savedLevel);
    EXPECT_EQ(players.calls, (Strings{"PreActivate", "Restart", "Activate", "Deactivate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RoundEndTest,
    testing::Values(EndCase{"WinThenLose", true, 0.5f, "RoundEnded(true)", RoundResult::Win, 4},
                    EndCase{"LoseThenWin", false, 0.5f, "RoundEnded(false)", RoundResult::Lose, 3},
                    EndCase{"WinAndLoseInOneFrame", true, 0.0f, "RoundEnded(true)", RoundResult::Win, 4}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The win ends the round at 1 s; the loss asked for at 0.5 s still waits when the next round starts.
TEST_F(RoundFlowTest, AnEndRequestLeftOverFromTheLastRoundDoesNotEndTheNext) {
    Start(nullptr, 3);
    PressStart();
    GameLevel().Win().Forget();
    StepSeconds(0.5f);
    GameLevel().Lose().Forget();
    ASSERT_TRUE(StepUntil([this] { return Round().State() == RoundState::Ended; }));
    // The clock stands about 1.2 s after the win. The loss falls due at 1.5 s, some 0.3 s into the
    // round started below, and the 2 s stepped there reach well past it.
    StepSeconds(0.2f);
    TakeLog();
    PressStart();
    StepSeconds(2.0f);
    EXPECT_EQ(TakeLog(), (Strings{"RoundReady", "RoundStarted", "Upgrade(Cube)"}));
    EXPECT_EQ(Round().State(), RoundState::Playing);
    EXPECT_EQ(Profile().GetCurrentLevel(), 4);

    // The new round's own requests still end it.
    GameLevel().Lose().Forget();
    StepSeconds(1.1f);
    EXPECT_EQ(TakeLog(), (Strings{"RoundEnded(false)"}));
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

TEST_F(RoundFlowTest, TheEndWaitStandsStillWhileTheGameIsPaused) {
    Start(nullptr, 3);
    PressStart();
    TakeLog();
    GameLevel().Win().Forget();
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(5.0f);
    EXPECT_TRUE(TakeLog().empty());
    engine::Time::SetTimeScale(1.0f);
    // The five paused seconds counted for nothing: the whole second is still to run once the time
    // scale is back.
    StepSeconds(1.1f);
    EXPECT_EQ(TakeLog(), (Strings{"RoundEnded(true)"}));
}

TEST_F(RoundFlowTest, RestartReadiesAFreshRoundAfterTheEnd) {
    Start(BalanceWithCaps(), 3);
    PressStart();
    Rounds().AddDice(2);
    // Adding a die that is on the board already changes nothing; the board below lists die 2 once.
    Rounds().AddDice(2);
    // Exactly the cap of 100: the bar has to reach it, not exceed it, to level up.
    Rounds().AddExp(100);
    ASSERT_TRUE(StepUntil([this] { return Round().Level == 1; }));
    GameLevel().Lose().Forget();
    StepSeconds(1.5f);
    // The finished round stays readable until the next one is readied.
    EXPECT_EQ(Round().Level, 1);
    EXPECT_EQ(Rounds().GetBoardDiceIds(), (std::vector<int>{2}));

    TakeLog();
    GameLevel().Restart();
    // Restart readies the round and stops there, whereas the start button goes on into the battle.
    EXPECT_EQ(TakeLog(), (Strings{"RoundReady"}));
    EXPECT_EQ(Round().State(), RoundState::ReadyToStart);
    EXPECT_EQ(Round().Result, RoundResult::None);
    EXPECT_EQ(Round().Level, 0);
    EXPECT_TRUE(Rounds().GetBoardDiceIds().empty());
}

TEST_F(RoundFlowTest, AWinIntoANewEraResetsTheDiceBeforeTheRoundEnds) {
    Start(nullptr, 7);  // the last level of the first era
    // Raised above 1 so that the reset to 1 can be seen.
    Profile().SetDiceUpgradeLvl(1, 3);
    PressStart();
    bool checked = false;
    auto& bus = Bus();
    // Checked inside the handler because the order matters: whoever listens to RoundEnded must
    // find the dice reset already. The flag proves that the handler ran at all.
    bus.SubscribeTo(Velto::GameEvent::RoundEnded,
                    Velto::GlobalGameEventBus::Handler::Make(this, 1, [&](Velto::GameEvent, const std::any&) {
                        EXPECT_TRUE(GameLevel().IsActiveTransitionAge());
                        EXPECT_EQ(Profile().GetDiceUpgradeLvl(1), 1);
                        checked = true;
                    }));
    GameLevel().Win().Forget();
    StepSeconds(1.5f);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Profile().GetCurrentLevel(), 8);
    EXPECT_EQ(Profile().GetIndexEnvironmentView(), 1);
}

TEST_F(RoundFlowTest, AWinWithinTheEraKeepsTheDice) {
    Start(nullptr, 5);
    Profile().SetDiceUpgradeLvl(1, 3);
    PressStart();
    GameLevel().Win().Forget();
    StepSeconds(1.5f);
    // Level 6 still belongs to the first era, which runs from 0 to 7, so the upgrade of die 1
    // survives the win.
    EXPECT_EQ(Profile().GetCurrentLevel(), 6);
    EXPECT_FALSE(GameLevel().IsActiveTransitionAge());
    EXPECT_EQ(Profile().GetDiceUpgradeLvl(1), 3);
}

TEST_F(RoundFlowTest, AvailableDiceAreTheOwnedOnesNotYetOnTheBoard) {
    Start(nullptr, 4);  // owns dice 1, 2 and 3
    Rounds().AddDice(2);
    EXPECT_TRUE(Rounds().HasDice(2));
    EXPECT_FALSE(Rounds().HasDice(1));
    struct Case {
        int broughtIn, spots;
        std::vector<int> available;
    };
    // While fewer dice are brought in than there are spots, the owned dice off the board are on
    // offer: 4 of 5 still gives 1 and 3. At 5 of 5, or beyond, the list is empty.
    for (const Case& c : {Case{1, 5, {1, 3}}, Case{4, 5, {1, 3}}, Case{5, 5, {}}, Case{6, 5, {}}}) {
        SCOPED_TRACE(c.broughtIn);
        EXPECT_EQ(Rounds().GetAvailableDiceIds(c.broughtIn, c.spots), c.available);
    }
}

}  // namespace
