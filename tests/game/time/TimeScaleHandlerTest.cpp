/*
 * Checks a countdown that is set, started and then advanced by update calls, reporting the time
 * left and, once, its end. It stops by itself on reaching zero. Without an argument the update
 * takes the frame's real time, so a paused game does not hold it up.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/Core/TimeScaleHandler.h"
#include "support/WorldFixture.h"

namespace {

// A countdown whose notices are written down.
struct Recorded {
    TimeScaleHandler handler;
    std::vector<float> changes;
    int ended = 0;

    // The handlers capture this, so a Recorded must stay where it was built and not be copied or
    // moved.
    Recorded() {
        handler.TimeChanged().Add([this](float left) { changes.push_back(left); });
        handler.TimeEnded().Add([this] { ++ended; });
    }
};

TEST(TimeScaleHandlerTest, EndsOnceInTheFrameTheTimeRunsOut) {
    Recorded r;
    r.handler.SetTime(1.0f);
    r.handler.Start();
    for (int frame = 1; frame <= 7; ++frame) {
        // 0.125 is exact in binary, so eight frames make exactly 1.0 and the end falls in a known
        // frame.
        r.handler.Update(0.125f);
    }
    EXPECT_EQ(r.ended, 0);
    EXPECT_FLOAT_EQ(r.handler.CurrentRemainingTime(), 0.125f);
    r.handler.Update(0.125f);
    EXPECT_EQ(r.ended, 1);
    EXPECT_EQ(r.handler.CurrentRemainingTime(), 0.0f);
    EXPECT_FALSE(r.handler.IsWork());
    r.handler.Update(0.125f);
    EXPECT_EQ(r.ended, 1);
    // The ninth update comes after the countdown stopped itself and reports nothing.
    EXPECT_EQ(r.changes.size(), 8u);
}

TEST(TimeScaleHandlerTest, OvershootIsReportedThenClampedToZero) {
    Recorded r;
    r.handler.SetTime(0.1f);
    r.handler.Start();
    r.handler.Update(0.25f);
    ASSERT_EQ(r.changes.size(), 1u);
    // The listener sees the raw 0.1 - 0.25 = -0.15; the clamp to 0 comes afterwards.
    EXPECT_LT(r.changes[0], 0.0f);
    EXPECT_EQ(r.handler.CurrentRemainingTime(), 0.0f);
    EXPECT_EQ(r.ended, 1);
}

TEST(TimeScaleHandlerTest, StoppedOrNeverStartedKeepsItsValue) {
    Recorded r;
    r.handler.SetTime(3.0f);
    r.handler.Update(1.0f);
    EXPECT_EQ(r.handler.CurrentRemainingTime(), 3.0f);
    r.handler.Start();
    r.handler.Update(1.0f);
    r.handler.Stop();
    r.handler.Update(1.0f);
    // Of the three updates, just the one between Start() and Stop() counts: 3 - 1 = 2.
    EXPECT_FLOAT_EQ(r.handler.CurrentRemainingTime(), 2.0f);
    EXPECT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.ended, 0);
}

class TimeScaleHandlerWorldTest : public testing_support::WorldFixture {};

TEST_F(TimeScaleHandlerWorldTest, CountsRealTimeWhileTheGameIsPaused) {
    Recorded r;
    r.handler.SetTime(1.0f);
    r.handler.Start();
    engine::Time::SetTimeScale(0.0f);
    int framesToEnd = 0;
    // The limit of 100 keeps the test from hanging if the countdown followed the stopped game
    // time.
    while (r.ended == 0 && framesToEnd < 100) {
        world().Step(0.125f);
        r.handler.Update();
        ++framesToEnd;
    }
    EXPECT_EQ(framesToEnd, 8);
    EXPECT_EQ(r.handler.CurrentRemainingTime(), 0.0f);
}

}  // namespace
