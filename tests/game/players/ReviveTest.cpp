/*
 * Follows a round from a tower's fall to its end: when the revive is offered, what taking or
 * refusing it does, and which side wins when both towers fall. The tests boot a battle with chosen
 * waves, step past the first spawn, fell a tower and then answer through the recording screens'
 * events or a rewarded advertisement. Those screens never answer by themselves, so an open offer
 * stays open until the test acts. Without an offer the round ends about a second after the fall,
 * and many of the waits are built around that second.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "tests/game/players/PlayersFixture.h"

namespace players_test {
namespace {

using Velto::Utility::RoundResult;
using Velto::Utility::RoundState;

using ReviveTest = PlayersFixture;

struct OfferCase {
    const char* name;
    bool adAvailable;
    // Decides how long the battle runs before the fall, and so whether a wave is still to come.
    bool lastWaveOnField;
    bool offered;
};

class ReviveOfferTest : public PlayersFixture, public testing::WithParamInterface<OfferCase> {};

TEST_P(ReviveOfferTest, IsOfferedOnlyWithAnAdvertisementAndWavesToCome) {
    const OfferCase& c = GetParam();
    // With a delay of 1 second the first wave comes at about 0.5 s and the second 1.5 s later, at
    // about 2.0 s. So 0.6 s leaves one wave to come, and 2.3 s leaves none.
    BootBattle(BalanceWithWaves(Waves(2, 1.0f)));
    Ads().SetAvailable(c.adAvailable);
    StepSeconds(c.lastWaveOnField ? 2.3f : 0.6f);
    ASSERT_EQ(Enemy().CurrentWave(), c.lastWaveOnField ? 2 : 1);

    Fell(BlueTower());
    EXPECT_EQ(screens.revivesShown, c.offered ? 1 : 0);
    // Just past the second between a fall and the round's end, so a round still playing here is
    // really being held by the offer.
    StepSeconds(1.1f);
    if (c.offered) {
        EXPECT_EQ(Round().State(), RoundState::Playing) << "the round waits for the revive screen";
    } else {
        EXPECT_EQ(Round().State(), RoundState::Ended);
        EXPECT_EQ(Round().Result, RoundResult::Lose);
    }
}

// The refused cases each change one condition of the offered one, so either condition alone is
// enough to refuse the revive.
INSTANTIATE_TEST_SUITE_P(Cases, ReviveOfferTest,
                         testing::Values(OfferCase{"Offered", true, false, true},
                                         OfferCase{"NoAdvertisement", false, false, false},
                                         OfferCase{"LastWaveAlreadyOnTheField", true, true, false}),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ReviveTest, TakingItRestoresHalfTheTowerClearsTheEnemyAndSendsTenUnitsOfTheLastDiesFirstKind) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    ResultOwnerSystem::ResultOwner& holder = PlaceDie(1);
    // Lets the first wave arrive, so that there is an enemy for the revive to clear.
    StepSeconds(1.2f);
    ASSERT_FALSE(RedTower().Units().empty());
    // The die may already have sent units of its own, so the revive's units are counted on top of
    // these.
    const std::size_t blueBefore = BlueTower().Units().size();

    Fell(BlueTower());
    ASSERT_EQ(screens.revivesShown, 1);
    // The reward is handled inside this call: the tower, the field and the screen are checked
    // below without a step.
    screens.rewardGeted.Invoke();
    EXPECT_TRUE(Players().UsedRevive());
    EXPECT_TRUE(RedTower().Units().empty());
    const auto& health = *BlueTower().Health();
    EXPECT_FALSE(health.IsDie());
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.InitialHealth() / 2.0f);
    EXPECT_EQ(screens.battlesShown, 1);
    EXPECT_NEAR(holder.GetTimer()->CurrentCooldown(), holder.Cooldown(), 0.05f)
        << "the die's countdown restarts";

    StepSeconds(0.5f);  // the units travel from the die on their trails
    const auto config = SceneService<Velto::DiceConfigsController>().GetCurrentDiceConfigById(1);
    const std::string& kind = config->DiceUnitsConfig->Units.front().UnitPrefab;
    // Asserted before the loop, which takes the entries after the old count to be the revive's
    // units.
    ASSERT_EQ(BlueTower().Units().size(), blueBefore + PlayersContainer::kReviveUnitsCount);
    for (std::size_t i = blueBefore; i < BlueTower().Units().size(); ++i) {
        EXPECT_EQ(BlueTower().Units()[i]->gameObject().name(), kind);
    }

    // A second fall in the same round is a loss.
    Fell(BlueTower());
    // The advertisement is still available and waves are still to come, so it is the used revive
    // that prevents a second offer.
    EXPECT_EQ(screens.revivesShown, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(Round().State(), RoundState::Ended);
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

TEST_F(ReviveTest, WithoutADieOnTheBoardTheReviveSendsNoUnits) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    screens.rewardGeted.Invoke();
    StepSeconds(0.5f);
    // The wait matches the units' travel time in the test above, so any unit that had been sent
    // would be here by now.
    EXPECT_TRUE(BlueTower().Units().empty());
    EXPECT_FALSE(BlueTower().Health()->IsDie());
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

TEST_F(ReviveTest, DecliningItLosesTheRound) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    // Closing the screen is a refusal, and the round is then lost after the usual second.
    screens.close.Invoke();
    StepSeconds(1.1f);
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

struct FallCase {
    const char* name;
    bool enemyFirst;
    // Seconds between the two falls; kept under one, because the round ends about a second after
    // the first.
    float secondAfter;
    RoundResult result;
};

class BothTowersFallTest : public PlayersFixture, public testing::WithParamInterface<FallCase> {};

// No advertisement is made available, so the player's fall opens no offer and counts as a loss
// straight away. The later fall must neither change the result nor end the round a second time.
TEST_P(BothTowersFallTest, WithinOneSecondTheRoundEndsOnceWithTheFirstFall) {
    const FallCase& c = GetParam();
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    StepSeconds(0.6f);
    Fell(c.enemyFirst ? RedTower() : BlueTower());
    StepSeconds(c.secondAfter);
    Fell(c.enemyFirst ? BlueTower() : RedTower());
    // Long enough for a second ending, had the other tower's fall started one, to be counted.
    StepSeconds(3.0f);
    EXPECT_EQ(CountOf("RoundEnded"), 1);
    EXPECT_EQ(Round().Result, c.result);
    // The level index starts at 0 and moves on only with a win.
    EXPECT_EQ(Profile().GetCurrentLevel(), c.result == RoundResult::Win ? 1 : 0);
}

// With no time between the falls, the order of the calls decides: the enemy's tower falls first,
// so the round is won.
INSTANTIATE_TEST_SUITE_P(Cases, BothTowersFallTest,
                         testing::Values(FallCase{"EnemyThenPlayer", true, 0.5f, RoundResult::Win},
                                         FallCase{"PlayerThenEnemy", false, 0.5f, RoundResult::Lose},
                                         FallCase{"BothInOneFrame", true, 0.0f, RoundResult::Win}),
                         [](const testing::TestParamInfo<FallCase>& info) {
                             return std::string(info.param.name);
                         });

struct ExpCase {
    const char* name;
    float ratio;
    int expected;  // for one kill worth 1
};

class KillExperienceTest : public PlayersFixture, public testing::WithParamInterface<ExpCase> {};

TEST_P(KillExperienceTest, EachEnemyKillGivesItsRewardTimesTheRatioRoundedHalfToEven) {
    const ExpCase& c = GetParam();
    auto balance = BalanceWithWaves(Waves(1, 30.0f, "EnemyCaveman"));
    // A reward of 1 makes the experience gained equal to the rounded ratio.
    for (auto& unit : balance->UnitTemplates) {
        if (unit.Name == "EnemyCaveman") {
            unit.Config->Stats.at(0).Reward = 1;
        }
    }
    BootBattle(std::move(balance));
    StepSeconds(0.6f);
    ASSERT_EQ(RedTower().Units().size(), 1u);
    Players().SetRatio(c.ratio);
    // Setting a ratio turns the skill feedback off, even when the ratio is 1.
    EXPECT_FALSE(screens.skillFeedback);
    // Taken just before the kill, so that only this kill's experience is measured.
    const int before = Round().Exp;
    Kill(*RedTower().Units().front());
    EXPECT_EQ(Round().Exp - before, c.expected);
}

// The two halves together pin the rounding: 2.5 gives 2, where rounding halves up would give 3,
// and 3.5 gives 4, where cutting off the fraction would give 3.
INSTANTIATE_TEST_SUITE_P(Cases, KillExperienceTest,
                         testing::Values(ExpCase{"One", 1.0f, 1}, ExpCase{"TwoAndAHalfGivesTwo", 2.5f, 2},
                                         ExpCase{"ThreeAndAHalfGivesFour", 3.5f, 4},
                                         ExpCase{"ZeroGivesNothing", 0.0f, 0}),
                         [](const testing::TestParamInfo<ExpCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ReviveTest, KillsGiveNoExperienceOnceThePlayersTowerHasFallenAndTheRoundsEndClearsTheField) {
    BootBattle(BalanceWithWaves(Waves(1, 30.0f)));
    StepSeconds(0.6f);
    ASSERT_EQ(RedTower().Units().size(), 1u);
    Unit& enemy = *RedTower().Units().front();
    // No advertisement is available, so the round is already lost, but it goes on for about a
    // second in which units can still die.
    Fell(BlueTower());
    const int before = Round().Exp;
    Kill(enemy);
    EXPECT_EQ(Round().Exp, before);

    // Set while the round is still running out, so that its return to 1 can be put down to the
    // round's end.
    Players().SetRatio(2.0f);
    StepSeconds(1.1f);
    ASSERT_EQ(Round().State(), RoundState::Ended);
    EXPECT_FLOAT_EQ(Players().RatioReward(), 1.0f);
    EXPECT_TRUE(screens.skillFeedback);
    EXPECT_TRUE(RedTower().Units().empty());
    EXPECT_TRUE(BlueTower().Units().empty());
    // A closed tower also takes no new units, so the field stays empty after the round.
    EXPECT_FALSE(BlueTower().IsCanRegisterUnits());
}

}  // namespace
}  // namespace players_test

namespace players_test {
namespace {

// The availability is asked at each fall, never remembered: a round lost without an advertisement does not
// keep the next round from offering the revive.
TEST_F(ReviveTest, EachFallAsksTheServiceAgain) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    StepSeconds(0.6f);
    Fell(BlueTower());
    StepSeconds(3.0f);
    ASSERT_EQ(Round().Result, RoundResult::Lose);
    EXPECT_EQ(screens.revivesShown, 0);

    Ads().SetAvailable(true);
    // Starts the next round; its opening offer has to be declined, because it pauses play.
    PressStart();
    DeclineOffer();
    StepSeconds(0.6f);
    ASSERT_EQ(Round().State(), RoundState::Playing);
    Fell(BlueTower());
    EXPECT_EQ(screens.revivesShown, 1);
    // The call log covers both rounds, so two questions mean one for each fall, including the fall
    // that was refused.
    int asked = 0;
    for (const auto& call : Ads().Calls()) {
        asked += call.method == "IsRewardedReady" ? 1 : 0;
    }
    EXPECT_EQ(asked, 2);
}

// The show road: a rewarded advertisement under the revive's placement that closes revives the tower.
TEST_F(ReviveTest, RevivePlacementClosedRevivesTheTower) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    ASSERT_EQ(screens.revivesShown, 1);
    // The reward event of the screens is not raised here; the placement alone has to lead to the
    // revive.
    Wrapper().ShowRewardAd(Velto::AdsType::RevivePlayer);
    Step();
    EXPECT_TRUE(Players().UsedRevive());
    EXPECT_GT(BlueTower().Health()->CurrentHealth(), 0.0f);
    // The placement is cleared once the show is over, so the next show does not inherit it.
    EXPECT_EQ(Wrapper().CurrentShowVideoAdsType(), Velto::AdsType::None);
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

TEST_F(ReviveTest, FailedShowUnderTheRevivePlacementLosesTheRound) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    // Available at the fall, so the offer opens, and gone before the show, so the show fails.
    Ads().SetAvailable(false);
    Wrapper().ShowRewardAd(Velto::AdsType::RevivePlayer);
    // A failed show ends the offer as a refusal does: the round does not stay waiting.
    StepSeconds(3.0f);
    EXPECT_FALSE(Players().UsedRevive());
    EXPECT_EQ(Round().Result, RoundResult::Lose);
}

}  // namespace
}  // namespace players_test

namespace players_test {
namespace {

// An answer counts only while its offer is open: a close heard with no offer open (a stale countdown, a
// second press) must not lose the round, nor a revive heard then revive the tower.
TEST_F(ReviveTest, AnAnswerWithNoOfferOpenChangesNothing) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    // Gives a wrongly accepted revive a die to send units from, as in a real round.
    PlaceDie(1);
    StepSeconds(0.6f);
    screens.close.Invoke();
    screens.rewardGeted.Invoke();
    StepSeconds(3.0f);
    EXPECT_EQ(Round().State(), RoundState::Playing);
    EXPECT_FALSE(Players().UsedRevive());
    // The battle screen returns only through an accepted revive, so it must not have been shown.
    EXPECT_EQ(screens.battlesShown, 0);
}

TEST_F(ReviveTest, RevivesAtMostOncePerRoundWhateverRoadTheSecondComesBy) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    PlaceDie(1);
    StepSeconds(0.6f);
    const std::size_t blueBefore = BlueTower().Units().size();
    Fell(BlueTower());
    ASSERT_EQ(screens.revivesShown, 1);
    screens.rewardGeted.Invoke();
    // Puts the tower below the half that a revive restores, so a second revive would show as a
    // change in health.
    BlueTower().Health()->Reduce(10.0f);
    const float health = BlueTower().Health()->CurrentHealth();

    screens.rewardGeted.Invoke();
    screens.close.Invoke();
    Wrapper().ShowRewardAd(Velto::AdsType::RevivePlayer);  // the advertisement's road revives unasked
    // Gives units of a second revive the time to arrive; the count must still hold a single set of
    // them.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(BlueTower().Health()->CurrentHealth(), health);
    EXPECT_EQ(BlueTower().Units().size(), blueBefore + PlayersContainer::kReviveUnitsCount);
    EXPECT_EQ(screens.battlesShown, 1);
    // The late close must not lose the round either, so the wait goes well past the one-second
    // ending.
    StepSeconds(3.0f);
    EXPECT_EQ(Round().State(), RoundState::Playing);
}

TEST_F(ReviveTest, ARoundWonDuringTheOfferStaysWonAndItsLateCloseLeavesTheNextRoundAlone) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    ASSERT_EQ(screens.revivesShown, 1);
    // Wins the round while the revive offer is still unanswered.
    Fell(RedTower());
    StepSeconds(3.0f);
    ASSERT_EQ(Round().State(), RoundState::Ended);
    EXPECT_EQ(Round().Result, RoundResult::Win);
    // The offer belonged to a round that is over, so closing it must not turn the win into a loss.
    screens.close.Invoke();
    StepSeconds(3.0f);
    EXPECT_EQ(Round().Result, RoundResult::Win);

    PressStart();
    DeclineOffer();
    StepSeconds(0.6f);
    ASSERT_EQ(Round().State(), RoundState::Playing);
    screens.close.Invoke();  // the old offer's countdown ends only now
    StepSeconds(3.0f);
    EXPECT_EQ(Round().State(), RoundState::Playing);
    // One win was counted, and the late close neither added to it nor undid it.
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
}

}  // namespace
}  // namespace players_test
