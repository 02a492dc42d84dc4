/*
 * Times the enemy's waves on the game clock and checks the health their units come with. Most
 * tests boot a battle with short or long delays, step to chosen moments and read the wave counter
 * and the times in the fixture's bus log. A wave is followed half a second after it is declared
 * ready, which happens when its delay has passed or its units are gone. A fallen tower or the
 * round's end stops the waves, and a revive lets them go on. The last test checks the parser of
 * the level factors alone.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/DVR.h"
#include "game/GameSettings.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "tests/game/players/PlayersFixture.h"

namespace players_test {
namespace {

using WavesTest = PlayersFixture;
// One frame at 60 per second; spawns fall on frames, so the timing checks allow a few of them.
constexpr float kFrame = 1.0f / 60.0f;

TEST_F(WavesTest, OnTheTimerAClearedWaveIsFollowedHalfASecondLaterAndAnUnclearedOneAfterItsDelay) {
    BootBattle(BalanceWithWaves(Waves(3, 20.0f)));
    StepSeconds(0.6f);
    ASSERT_EQ(Enemy().CurrentWave(), 1);
    const float first = TimeOf("RoundEnemyWaveSpawned(1)");
    EXPECT_NEAR(first, EnemyAI::kSafeTimeAfterNonTimerSpawn, 2 * kFrame);

    // Cleared 8 s after it came.
    StepSeconds(first + 8.0f - 0.6f);
    RedTower().RemoveAllUnits();
    StepSeconds(1.0f);
    const float second = TimeOf("RoundEnemyWaveSpawned(2)");
    // 8 s until the field was cleared plus the half second; without the clearing it would have
    // been 20.5 s.
    EXPECT_NEAR(second - first, 8.5f, 3 * kFrame);
    // Ready is published when the wave is cleared, not when the next one spawns.
    EXPECT_NEAR(TimeOf("RoundEnemyWaveReady"), first + 8.0f, 2 * kFrame);

    // Not cleared: the third comes 20.5 s after the second, with the second's unit still on the field.
    StepSeconds(19.5f);
    // The clock stands about 20.0 s after the second wave, half a second short of the third.
    EXPECT_EQ(Enemy().CurrentWave(), 2);
    StepSeconds(1.0f);
    EXPECT_EQ(Enemy().CurrentWave(), 3);
    EXPECT_NEAR(TimeOf("RoundEnemyWaveSpawned(3)") - second, 20.5f, 3 * kFrame);
    EXPECT_EQ(RedTower().Units().size(), 2u);
}

TEST_F(WavesTest, OffTheTimerTheNextWaveWaitsForEveryEnemyToDie) {
    BootBattle(BalanceWithWaves(Waves(2, 1.0f), false));
    // Far past the wave's delay of 1 second, which must not count when the timer is off.
    StepSeconds(30.0f);
    EXPECT_EQ(Enemy().CurrentWave(), 1);
    EXPECT_EQ(CountOf("RoundEnemyWaveReady"), 0);
    ASSERT_EQ(RedTower().Units().size(), 1u);

    Kill(*RedTower().Units().front());
    StepSeconds(0.1f);
    EXPECT_EQ(CountOf("RoundEnemyWaveReady"), 1);
    // Together with the 0.1 s above this passes the half second between ready and the next spawn.
    StepSeconds(0.5f);
    EXPECT_EQ(Enemy().CurrentWave(), 2);
}

TEST_F(WavesTest, TheLastWaveIsAlsoFollowedByReadyThenTheTaskWaitsForTheLastEnemyAndEnds) {
    auto balance = BalanceWithWaves(Waves(2, 2.0f));
    // The kills bring no experience here: a level-up's offer would be published after the waves' end.
    for (auto& unitTemplate : balance->UnitTemplates) {
        if (unitTemplate.Name == "EnemyCaveman") {
            unitTemplate.Config->Stats.at(0).Reward = 0;
        }
    }
    BootBattle(std::move(balance));
    StepSeconds(0.6f);
    EXPECT_EQ(TimeOf("RoundEnemyWaveSpawned(1)") >= 0.0f, true);
    // 3.2 s in all: the first wave comes at about 0.5 s and the second after 2.0 + 0.5 s, at about
    // 3.0 s.
    StepSeconds(2.6f);
    EXPECT_EQ(Enemy().CurrentWave(), 2);
    EXPECT_EQ(CountOf("RoundEnemyWaveSpawned(2)"), 1);
    // 5.3 s in all, past the second wave's own delay, which ends at about 5.0 s.
    StepSeconds(2.1f);
    EXPECT_EQ(CountOf("RoundEnemyWaveReady"), 2) << "the last wave's delay has passed too";
    EXPECT_TRUE(Enemy().IsPlaying()) << "enemies are still alive";

    // Relies on a killed unit leaving the tower's list within the call; otherwise the loop would
    // not end.
    while (!RedTower().Units().empty()) {
        Kill(*RedTower().Units().front());
    }
    StepSeconds(0.1f);
    EXPECT_FALSE(Enemy().IsPlaying());
    // The log holds every kind of bus event, so an unchanged size means that none at all was
    // published.
    const std::size_t events = timed.size();
    StepSeconds(5.0f);
    EXPECT_EQ(timed.size(), events) << "nothing more is published";
}

TEST_F(WavesTest, TheRoundsEndCancelsTheWaves) {
    BootBattle(BalanceWithWaves(Waves(3, 30.0f)));
    StepSeconds(0.6f);
    Players().Deactivate();
    StepSeconds(0.1f);
    EXPECT_FALSE(Enemy().IsPlaying());
    // Longer than the 30.5 s after which the second wave would have come.
    StepSeconds(40.0f);
    EXPECT_EQ(Enemy().CurrentWave(), 1);
}

// Waves 0.3 s apart, so that without a stop the second would come within the second before the round ends.
struct FallenTowerCase {
    const char* name;
    bool enemyTower;
};

class FallenTowerWavesTest : public PlayersFixture, public testing::WithParamInterface<FallenTowerCase> {};

TEST_P(FallenTowerWavesTest, NoWaveSpawnsOnceATowerHasFallen) {
    BootBattle(BalanceWithWaves(Waves(3, 0.3f)));
    StepSeconds(0.6f);
    ASSERT_EQ(Enemy().CurrentWave(), 1);
    const int readyBefore = CountOf("RoundEnemyWaveReady");

    Fell(GetParam().enemyTower ? RedTower() : BlueTower());
    // The first wave came at about 0.5 s, so the second was due at about 1.3 s. The clock now
    // stands at 1.5 s, while the round ends only at about 1.6 s, so it is the fall that held the
    // wave back.
    StepSeconds(0.9f);
    EXPECT_EQ(Enemy().CurrentWave(), 1) << "read by the rewards and the round-end screens";
    EXPECT_EQ(CountOf("RoundEnemyWaveSpawned(2)"), 0);
    if (GetParam().enemyTower) {
        EXPECT_EQ(CountOf("RoundEnemyWaveReady"), readyBefore) << "its units went with it: no cleared wave";
    }
    // Carries the clock past the round's end, which must not bring a wave either.
    StepSeconds(0.3f);
    EXPECT_EQ(CountOf("RoundEnded"), 1);
    EXPECT_EQ(Enemy().CurrentWave(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FallenTowerWavesTest,
                         testing::Values(FallenTowerCase{"EnemyTower", true},
                                         FallenTowerCase{"PlayersTower", false}),
                         [](const testing::TestParamInfo<FallenTowerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WavesTest, WhileTheReviveIsOfferedNoWaveComesAndTakingItLetsTheWavesGoOn) {
    BootBattle(BalanceWithWaves(Waves(3, 0.3f)));
    Ads().SetAvailable(true);
    StepSeconds(0.6f);
    Fell(BlueTower());
    ASSERT_EQ(screens.revivesShown, 1);
    // Ten times the waves' delay, so the offer really holds them back.
    StepSeconds(3.0f);
    EXPECT_EQ(Enemy().CurrentWave(), 1);
    EXPECT_EQ(Round().State(), Velto::Utility::RoundState::Playing);

    screens.rewardGeted.Invoke();
    // The second wave comes soon after the revive, so the fall only paused the waves and did not
    // cancel them.
    StepSeconds(0.6f);
    EXPECT_EQ(Enemy().CurrentWave(), 2);
}

// Enemy health = template health x the level's factor x (1 + 0.08 x modifier), at least 1.
struct HealthCase {
    const char* name;
    // Pairs of level index and factor, with ";" between the pairs.
    const char* factors;
    int levelIndex;
    int modifier;
    float expected;  // for a template health of 60
};

class EnemyHealthTest : public PlayersFixture, public testing::WithParamInterface<HealthCase> {
protected:
    // The factor text is not part of the fixture, so it is put back for the tests that follow.
    void TearDown() override {
        DVR::DifficultyMultplierString().SetValue(DVR::kDifficultyMultiplierDefault);
        PlayersFixture::TearDown();
    }
};

TEST_P(EnemyHealthTest, ScalesByTheLevelFactorAndTheModifier) {
    const HealthCase& c = GetParam();
    DVR::DifficultyMultplierString().SetValue(c.factors);
    auto balance = BalanceWithWaves(Waves(1, 10.0f));
    // The cases are worked out for a template health of 60, whatever the shipped enemy has.
    for (auto& unitTemplate : balance->UnitTemplates) {
        if (unitTemplate.Name == "EnemyCaveman") {
            unitTemplate.Config->Stats.at(0).Health = 60.0f;
        }
    }
    // The level index whose factor applies is the one being played.
    while (static_cast<int>(balance->Levels.size()) <= c.levelIndex) {
        // Adds copies of the first level until the index exists; index 5 needs six levels.
        balance->Levels.push_back(balance->Levels.front());
    }
    // A shipped level at this index would bring its own waves, and the check needs exactly one
    // enemy.
    balance->Levels.at(static_cast<std::size_t>(c.levelIndex)).EnemiesWaves = Waves(1, 10.0f);
    BootBattle(std::move(balance), c.levelIndex);
    auto& settings = Project<GameSettings>();
    settings.SetParam("DifficultyModifier", c.modifier);
    // Injected again so that the new modifier is read, and before the step below, in which the
    // enemy spawns with its health.
    DynamicDifficultyController::Instance()->Inject(&settings, &Project<Velto::GlobalGameEventBus>(),
                                                    &Profile());
    StepSeconds(0.6f);
    ASSERT_EQ(RedTower().Units().size(), 1u);
    EXPECT_NEAR(RedTower().Units().front()->Health()->InitialHealth(), c.expected, 1e-3f);
}

// Modifier 2 gives 60 x 1.16 = 69.6, and the factor "1,5" is read as 1.5 and gives 90. Modifier
// -13 gives 60 x (1 - 1.04) = -2.4, which is raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyHealthTest,
    testing::Values(HealthCase{"DefaultFactorsModifierZero", DVR::kDifficultyMultiplierDefault, 5, 0, 60.0f},
                    HealthCase{"DefaultFactorsModifierTwo", DVR::kDifficultyMultiplierDefault, 5, 2, 69.6f},
                    HealthCase{"LevelFactorWithComma", "0:1.0;3:1,5", 3, 0, 90.0f},
                    HealthCase{"UnlistedLevelHasFactorOne", "3:2.0", 4, 0, 60.0f},
                    HealthCase{"LowModifierLeavesOneHealth", DVR::kDifficultyMultiplierDefault, 5, -13,
                               1.0f}),
    [](const testing::TestParamInfo<HealthCase>& info) { return std::string(info.param.name); });

TEST(LevelModifiersTest, ParsesPairsSkipsWhatDoesNotParseAndKeepsTheFirstOfALevel) {
    struct Case {
        const char* text;
        std::map<int, float> expected;
    };
    // A pair is dropped when its level is not a whole number, when its factor is zero, negative or
    // not finite, or when it has not exactly two parts, as in "9:1:2" and "10". Spaces, a leading
    // plus, an exponent and ".5" are accepted, so "+8:+1e1" gives level 8 the factor 10. A bad
    // pair does not stop the pairs after it from being read.
    const std::vector<Case> cases = {
        {"0:1.0;1:1.0;5:1.0", {{0, 1.0f}, {1, 1.0f}, {5, 1.0f}}},
        {"3:1,5", {{3, 1.5f}}},
        {"4:0;x:2;5:-1;6:1.25", {{6, 1.25f}}},
        {"2:1.5;2:3", {{2, 1.5f}}},
        {" 7 : 2.5 ;;+8:+1e1;9:1:2;10", {{7, 2.5f}, {8, 10.0f}}},
        {"1.5:2;2:nan;3:inf;4:.5", {{4, 0.5f}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Names the text in a failure message, since all the cases share one check.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnemyAI::ParseLevelModifiers(c.text), c.expected);
    }
}

}  // namespace
}  // namespace players_test
