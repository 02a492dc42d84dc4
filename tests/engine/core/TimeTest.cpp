/*
 * Steps a World by hand and checks the values that the static Time calls then report. Each test
 * that needs a world makes its own as a local, and Time reads whichever world is current, so no
 * clock state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::Time;

namespace {

TEST(TimeTest, GameTimeIsRealTimeTimesTheScale) {
    engine::World world;
    world.StepFrames(10, 0.1f);
    Time::SetTimeScale(0.5f);
    world.StepFrames(10, 0.1f);
    // Ten frames of 0.1 at scale 1 give 1.0 and ten more at 0.5 give 0.5; unscaled time counts
    // both in full.
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 20);
    // A negative scale is stored as 0, so the next frame adds nothing to game time.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    world.Step(0.1f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5f);
}

TEST(TimeTest, DeltaTimeInsideAFixedStepIsTheFixedStep) {
    engine::World world(engine::WorldOptions{.seed = 1, .fixedDeltaTime = 0.05f});
    std::vector<float> seen;
    world.AddPhaseHandler(engine::FramePhase::FixedUpdate, [&] { seen.push_back(Time::deltaTime()); });
    world.Step(0.1f);
    // 0.1 / 0.05 gives two fixed steps in the one frame.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.05f);
    EXPECT_NEAR(Time::fixedTime(), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);  // outside the step again
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), std::invalid_argument);
    Time::SetFixedDeltaTime(1000.0f);  // the paused-round setting: no fixed steps
    seen.clear();
    world.StepFrames(10, 0.1f);
    EXPECT_TRUE(seen.empty());
}

TEST(TimeTest, SmoothDeltaTimeFollowsChanges) {
    engine::World world;
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);
    world.Step(0.2f);
    EXPECT_GT(Time::smoothDeltaTime(), 0.1f);
    EXPECT_LT(Time::smoothDeltaTime(), 0.2f);
    world.StepFrames(100, 0.2f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.2f, 1e-4f);
}

TEST(TimeTest, NoWorldIsAnError) {
    // Holds because the worlds of the other tests are locals, gone when their test ends.
    EXPECT_EQ(engine::World::TryCurrent(), nullptr);
    EXPECT_THROW(Time::deltaTime(), std::logic_error);
    EXPECT_THROW(engine::World::Current(), std::logic_error);
}

TEST(TimeTest, StepSecondsEndsOnTheExactTime) {
    engine::World world;
    world.StepSeconds(1.0f, 0.3f);
    // Three steps of 0.3 reach 0.9, and a shorter fourth of 0.1 closes the gap.
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
}

}  // namespace
