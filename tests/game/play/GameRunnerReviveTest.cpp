#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/LocalAdvertisingService.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/Players/PlayersContainer.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The game runner answers the revive offer through the revive screen's buttons, as the game command does
// headless.
class GameRunnerReviveTest : public ::testing::Test {
protected:
    void Boot(RevivePresser::Mode mode) {
        GameRunner::Options options;
        options.dice = std::vector<int>{1};
        options.balance =
            Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        options.balance->DebugTutorialDisable = true;  // the revive screen's presses, not the tutorials'
        options.dataDir = _data.Path();
        options.nextBattleDelay = -1.0f;
        options.revive = mode;
        runner.Boot(options);
        runner.App().ProjectContainer().Resolve<engine::services::LocalAdvertisingService>().SetAvailable(
            true);
        ASSERT_TRUE(StepUntil([this] { return runner.BattleRunning(); }, 300));
        StepSeconds(1.0f);
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            runner.World().Step(kDt);
        }
        return condition();
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            runner.World().Step(kDt);
        }
    }
    MainTower& Blue() { return *runner.Players()->PlayerTower(); }
    // Fells the player's tower and gives the game seconds from then to the round's end (-1: none within 30
    // s).
    float FellAndTimeTheEnd() {
        Blue().Health()->Reduce(1.0e12f);
        const float fell = engine::Time::time();
        if (!StepUntil([this] { return !runner.Results().empty(); }, 30 * 60)) {
            return -1.0f;
        }
        return engine::Time::time() - fell;
    }

    TempFolder _data;
    GameRunner runner;
};

TEST_F(GameRunnerReviveTest, TakingPressesTheReviveButtonAndTheRoundGoesOnWithTheTowerAtHalf) {
    Boot(RevivePresser::Mode::Take);
    const std::size_t unitsBefore = Blue().Units().size();
    Blue().Health()->Reduce(1.0e12f);
    ASSERT_TRUE(StepUntil([this] { return runner.Players()->UsedRevive(); }, 5 * 60));
    const IHealth& health = *Blue().Health();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.InitialHealth() / 2.0f);
    StepSeconds(0.5f);
    EXPECT_GE(Blue().Units().size(), unitsBefore + PlayersContainer::kReviveUnitsCount);
    EXPECT_TRUE(runner.Results().empty()) << "the round goes on";

    // The second fall is the round's loss, noted as revived.
    EXPECT_GT(FellAndTimeTheEnd(), 0.0f);
    ASSERT_EQ(runner.Results().size(), 1u);
    EXPECT_FALSE(runner.Results().front().won);
    EXPECT_TRUE(runner.Results().front().revived);
    EXPECT_NE(runner.Results().front().Describe().find("; revived"), std::string::npos);
}

struct AnswerCase {
    const char* name;
    RevivePresser::Mode mode;
    float earliest;  // game seconds from the fall to the round's end
    float latest;
};

class GameRunnerReviveAnswerTest : public GameRunnerReviveTest,
                                   public testing::WithParamInterface<AnswerCase> {};

TEST_P(GameRunnerReviveAnswerTest, DecliningOrLettingTheRingRunOutLosesTheRound) {
    const AnswerCase& c = GetParam();
    Boot(c.mode);
    const float toEnd = FellAndTimeTheEnd();
    EXPECT_GE(toEnd, c.earliest);
    EXPECT_LE(toEnd, c.latest);
    ASSERT_EQ(runner.Results().size(), 1u);
    EXPECT_FALSE(runner.Results().front().won);
    EXPECT_FALSE(runner.Results().front().revived);
    EXPECT_FALSE(runner.Players()->UsedRevive());
}

// The close press comes 1.5 s after the screen shows; the ring ends 1.5 + 10 s after; the loss follows
// a second later.
INSTANTIATE_TEST_SUITE_P(Cases, GameRunnerReviveAnswerTest,
                         testing::Values(AnswerCase{"Decline", RevivePresser::Mode::Decline, 2.4f, 4.0f},
                                         AnswerCase{"Wait", RevivePresser::Mode::Wait, 12.4f, 13.0f}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
