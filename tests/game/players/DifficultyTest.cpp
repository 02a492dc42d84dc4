/*
 * Checks two parts of difficulty: how a run of round results moves the saved difficulty modifier,
 * and how a wave's budget becomes unit counts. The table cases push round events through the
 * test's own bus, and after each round the controller's modifier is compared with the expected
 * running value and with the saved setting. The order matters: the setting is written before the
 * controller is injected, because injection is when the saved value is read. The wave generator
 * test needs no scene and works on two made-up units.
 */
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameSettings.h"
#include "game/Properties/WaveGenerator.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "tests/game/players/PlayersFixture.h"

namespace players_test {
namespace {

// The difficulty controller of the game scene, listening to a bus of the test's own, so that rounds can be
// started and ended without the rest of the game.
class DifficultyTest : public PlayersFixture {
protected:
    void SetUp() override {
        Boot();
        difficulty = DynamicDifficultyController::Instance();
        ASSERT_NE(difficulty, nullptr);
        settings = &Project<GameSettings>();
        // Written before Inject, which loads the saved modifier, so that every case counts from 0.
        settings->SetParam("DifficultyModifier", 0);
        difficulty->Inject(settings, &bus, &Profile());
        difficulty->SetRewardAdvertising(&Wrapper());
        Ads().SetAvailable(true);
    }

    // One round at a saved level; 'W' win, 'L' loss, 'R' win after the revive's reward, 'O' win after another
    // placement's reward.
    int Play(int savedLevel, char outcome) {
        Profile().SetCurrentLevel(savedLevel);
        bus.DispatchEvent(GameEvent::RoundStarted);
        if (outcome == 'R' || outcome == 'O') {
            // A rewarded advertisement shown to the end: the revive's, or another placement's.
            Wrapper().ShowRewardAd(outcome == 'R' ? Velto::AdsType::RevivePlayer : Velto::AdsType::Skill);
            // The show needs a frame to finish, and its reward has to arrive before RoundEnded for
            // the win to count as revived.
            Step();
        }
        bus.DispatchEvent(GameEvent::RoundEnded, outcome != 'L');
        return difficulty->DifficultyModifier();
    }

    // Returns -1000 when nothing is saved, a value no case expects, so a missing setting fails the
    // comparison.
    int Saved() const {
        const auto value = settings->TryGetParam("DifficultyModifier");
        return value ? std::get<int>(*value) : -1000;
    }

    Velto::GlobalGameEventBus bus;
    DynamicDifficultyController* difficulty = nullptr;
    GameSettings* settings = nullptr;
};

struct TableCase {
    const char* name;
    int savedLevel;
    std::string outcomes;
    std::vector<int> modifiers;  // after each round
};

class DifficultyTableTest : public DifficultyTest, public testing::WithParamInterface<TableCase> {};

TEST_P(DifficultyTableTest, FollowsTheResults) {
    const TableCase& c = GetParam();
    std::vector<int> modifiers;
    for (const char outcome : c.outcomes) {
        modifiers.push_back(Play(c.savedLevel, outcome));
        EXPECT_EQ(Saved(), modifiers.back()) << "saved after every round";
    }
    EXPECT_EQ(modifiers, c.modifiers);
}

// The modifiers are running totals. In "LLWW" at level 6 the losses give -1 and -2, the first win
// follows failed attempts and leaves -2, and the second win is a first attempt again and gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifficultyTableTest,
    testing::Values(TableCase{"BelowThreeNeverMoves", 2, "WLLWR", {0, 0, 0, 0, 0}},
                    TableCase{"AtThreeEveryWinRaisesAndEveryLossLowers", 3, "WWLW", {1, 2, 1, 2}},
                    TableCase{"AtThreeARevivedWinKeepsIt", 3, "RW", {0, 1}},
                    TableCase{"AboveThreeOnlyAFirstAttemptWinRaises", 6, "LLWW", {-1, -2, -2, -1}},
                    TableCase{"AboveThreeARevivedWinKeepsIt", 6, "RW", {0, 1}},
                    TableCase{"AnotherPlacementsRewardIsNoRevive", 3, "OW", {1, 2}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(DifficultyTest, TheSavedModifierIsReadWhenTheSceneIsBuiltAndMakesTheHealthFactor) {
    settings->SetParam("DifficultyModifier", -3);
    difficulty->Inject(settings, &bus, &Profile());
    EXPECT_EQ(difficulty->DifficultyModifier(), -3);
    // Each step is worth 0.08, so -3 gives 1 - 3 x 0.08 = 0.76.
    EXPECT_FLOAT_EQ(difficulty->HealthFactor(), 1.0f - 0.24f);
    EXPECT_EQ(Play(4, 'L'), -4);
}

TEST(WaveGeneratorTest, SharesEachBudgetEvenlyAmongItsUnitsAndSkipsEmptyWaves) {
    auto stats = [](float health) {
        Velto::Runeclash::Data::UnitTemplateConfig config;
        config.Config = std::make_shared<Velto::AssetUnitStats>();
        config.Config->Stats.push_back({});
        config.Config->Stats[0].Health = health;
        return config;
    };
    auto a = stats(100.0f);
    a.Name = "A";
    auto b = stats(40.0f);
    b.Name = "B";
    const UnitTemplateLibrary units({a, b});

    // The second wave has no units and is dropped, so the results at 1 and 2 come from the third
    // and fourth inputs.
    const auto waves = EnemyWaveGenerator::WaveGenerator::Get(
        {{500.0f, 7.0f, {"A", "B"}}, {300.0f, 2.0f, {}}, {50.0f, 1.0f, {"A"}}, {250.0f, 3.0f, {"A"}}}, units);
    ASSERT_EQ(waves.size(), 3u);
    // 250 each: 2.5 of A goes to 2 (halves to even), 6.25 of B to 6.
    ASSERT_EQ(waves[0].Propirties.size(), 2u);
    EXPECT_EQ(waves[0].Propirties[0].Count, 2);
    EXPECT_EQ(waves[0].Propirties[1].Count, 6);
    EXPECT_FLOAT_EQ(waves[0].DelayStart, 7.0f);
    // 50 / 100 is 0.5, which rounds to even as 0 and is then raised to the minimum of one.
    EXPECT_EQ(waves[1].Propirties[0].Count, 1) << "at least one";
    EXPECT_EQ(waves[2].Propirties[0].Count, 2);
}

}  // namespace
}  // namespace players_test
