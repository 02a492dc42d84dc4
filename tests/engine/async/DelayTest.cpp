/*
 * Measures waits in whole frames by stepping the fixture's world with a fixed frame time and
 * counting until the task is done. Game-time delays progress by frame time multiplied by the time
 * scale, real-time delays by frame time alone. The table of cases covers constant scales, and the
 * separate tests cover scale changes, milliseconds, the starting frame, frame counts and calls
 * made with no world.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;

constexpr float kFrameTime = 0.1f;

class DelayTest : public testing_support::WorldFixture {
protected:
    // Frames stepped until the task ended, or -1 when it was still pending after `limit`.
    int FramesUntilDone(const Task<>& task, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            world().Step(kFrameTime);
            if (task.IsCompleted()) {
                return frame;
            }
        }
        return -1;
    }
};

struct DelayCase {
    DelayType type;
    float timeScale;
    float seconds;
    int expectedFrames;  // -1: never
};

// Found by GoogleTest through its name and argument type, so a failing case prints its kind,
// length and scale.
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << (c.type == DelayType::GameTime ? "game " : "real ") << c.seconds << " s at scale " << c.timeScale;
}

class DelayCases : public DelayTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayCases, EndsAfterTheTimeOfItsKind) {
    const DelayCase& c = GetParam();
    world().GetClock().SetTimeScale(c.timeScale);

    Task<> delay = Delay(c.seconds, c.type);

    EXPECT_EQ(FramesUntilDone(delay), c.expectedFrames);
}

// A game-time second takes 1.0 / (0.1 * scale) frames: 5 at scale 2, 20 at scale 0.5, and no end
// at scale 0. Real time keeps to 10 at both scales tried. A delay of 0.05 s is shorter than a
// frame and still takes one, and 0.3 s must not slip to a fourth frame through rounding.
INSTANTIATE_TEST_SUITE_P(GameAndRealTime, DelayCases,
                         ::testing::Values(DelayCase{DelayType::GameTime, 1.0f, 1.0f, 10},
                                           DelayCase{DelayType::GameTime, 2.0f, 1.0f, 5},
                                           DelayCase{DelayType::GameTime, 0.5f, 1.0f, 20},
                                           DelayCase{DelayType::GameTime, 0.0f, 1.0f, -1},
                                           DelayCase{DelayType::RealTime, 0.0f, 1.0f, 10},
                                           DelayCase{DelayType::RealTime, 2.0f, 1.0f, 10},
                                           DelayCase{DelayType::GameTime, 1.0f, 0.05f, 1},
                                           DelayCase{DelayType::GameTime, 1.0f, 0.3f, 3}));

TEST_F(DelayTest, APositiveDurationNeverEndsInsideTheCall) {
    // However short, a positive delay waits for a frame, while zero and negative ones are complete
    // on return.
    EXPECT_FALSE(Delay(0.001f).IsCompleted());
    EXPECT_TRUE(Delay(0.0f).IsCompleted());
    EXPECT_TRUE(Delay(-1.0f).IsCompleted());
    EXPECT_TRUE(DelayMs(0).IsCompleted());
}

TEST_F(DelayTest, GameTimeFollowsTimeScaleChangesWhileWaiting) {
    Task<> delay = Delay(1.0f);
    world().StepFrames(5, kFrameTime);  // 0.5 s at scale 1
    world().GetClock().SetTimeScale(0.0f);
    world().StepFrames(10, kFrameTime);  // paused
    EXPECT_FALSE(delay.IsCompleted());
    world().GetClock().SetTimeScale(2.0f);

    EXPECT_EQ(FramesUntilDone(delay), 3);  // 0.5 + 0.2 + 0.2 + 0.2
}

TEST_F(DelayTest, MillisecondsAreThousandthsOfSeconds) {
    Task<> game = DelayMs(250);
    Task<> real = DelayMs(250, DelayType::RealTime);
    // Set after both waits have begun, so it slows the game-time one from its first frame.
    world().GetClock().SetTimeScale(0.5f);

    int frames = 0;
    while (!real.IsCompleted()) {
        world().Step(0.05f);
        ++frames;
    }
    // 0.25 s of real time is five frames of 0.05 s. By then the game-time wait has seen 0.125 s,
    // and five more frames bring it to 0.25 s.
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(game.IsCompleted());
    world().StepFrames(5, 0.05f);
    EXPECT_TRUE(game.IsCompleted());
}

Task<> DelayInsideAFrame(int& startFrame, int& endFrame) {
    // Moves the coroutine into the middle of a frame, so the delay below starts there and not
    // between frames.
    co_await NextFrame();
    startFrame = engine::Time::frameCount();
    co_await Delay(0.3f);
    endFrame = engine::Time::frameCount();
}

TEST_F(DelayTest, TheFrameADelayBeginsInDoesNotCount) {
    int startFrame = 0;
    int endFrame = 0;
    Task<> task = DelayInsideAFrame(startFrame, endFrame);
    world().StepFrames(10, kFrameTime);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(endFrame - startFrame, 3);
}

TEST_F(DelayTest, FrameCountsEndAfterThatManyFrames) {
    Task<> one = NextFrame();
    Task<> three = DelayFrames(3);
    EXPECT_TRUE(DelayFrames(0).IsCompleted());

    EXPECT_EQ(FramesUntilDone(one), 1);
    // One frame has already passed while waiting for the first task, so two more make the three.
    EXPECT_EQ(FramesUntilDone(three), 2);
}

TEST(DelayWithoutWorld, WaitsThatMustWaitNeedAWorld) {
    EXPECT_THROW((void)Delay(1.0f), std::logic_error);
    EXPECT_THROW((void)NextFrame(), std::logic_error);
    // A wait that is over at once has nothing to queue, so it works without a world, while the two
    // above throw from the call itself.
    EXPECT_TRUE(Delay(0.0f).IsCompleted());
}

}  // namespace
