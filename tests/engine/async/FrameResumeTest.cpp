/*
 * Compares two ways of waiting for frames: awaiting a task from DelayFrames, and AwaitFrames,
 * which resumes the coroutine directly. Play runs the same mix of loops, a time delay and two
 * kinds of cancellation either way and returns the log, which must be equal for both. The tests
 * after it look at waits that end at once, a missing world and a world that ends during a wait.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;
using testing::ElementsAre;
using Log = std::vector<std::string>;

// The same loops written with the task waits and with the frame resumes.
enum class Way { Tasks, Resumes };

Task<> Frames(Way way, int frames, CancellationToken token) {
    if (way == Way::Tasks) {
        co_await DelayFrames(frames, token);
    } else {
        co_await AwaitFrames(frames, token);
    }
}

// Logs one line per round and one more if it is canceled. The default token passed by some callers
// cannot be canceled, so those loops run all their rounds.
Task<> Loop(Way way, Log& log, std::string name, int frames, int rounds, CancellationToken token) {
    try {
        for (int i = 0; i < rounds; ++i) {
            if (way == Way::Tasks) {
                co_await DelayFrames(frames, token);
            } else {
                co_await AwaitFrames(frames, token);
            }
            log.push_back(name + std::to_string(i));
        }
    } catch (const OperationCanceledException&) {
        log.push_back(name + " canceled");
    }
}

Task<> AfterDelay(Log& log, std::string name, float seconds) {
    co_await Delay(seconds);
    log.push_back(name);
}

// Frame loops among time waits, one stopped by Cancel and one by CancelNow, with a log line per frame.
Log Play(Way way) {
    engine::World world;
    Log log;
    CancellationTokenSource later;
    CancellationTokenSource now;
    world.AddPhaseHandler(engine::FramePhase::Update,
                          [&] { log.push_back("frame " + std::to_string(world.GetClock().frameCount())); });
    // Periods of 1, 2 and 3 frames overlap: "a" and "c" resume in each frame, "b" first in frame
    // 2, "d" first in frame 3. Tasks due in the same frame thus show their relative order.
    Task<> a = Loop(way, log, "a", 1, 6, {});
    Task<> delay = AfterDelay(log, "delay", 0.05f);
    Task<> b = Loop(way, log, "b", 2, 3, later.Token());
    Task<> c = Loop(way, log, "c", 1, 9, now.Token());
    Task<> d = Loop(way, log, "d", 3, 2, {});
    world.StepFrames(2, 1.0f / 60.0f);
    // "b" has finished one round and has begun waiting for frame 4, but the cancel brings it back
    // in frame 3.
    later.Cancel();
    log.push_back("after Cancel");
    world.Step(1.0f / 60.0f);
    // "c" logs its cancellation before this returns, so its line comes directly ahead of the one
    // pushed next.
    now.CancelNow();
    log.push_back("after CancelNow");
    world.StepFrames(5, 1.0f / 60.0f);
    return log;
}

TEST(FrameResumeTest, ResumesAsTheTaskWaitsDoInOrderAndCancellation) {
    const Log resumes = Play(Way::Resumes);
    EXPECT_EQ(resumes, Play(Way::Tasks));
    // Cancel ends the wait at the next continuation point, CancelNow inside the call.
    const auto at = [&](const std::string& line) {
        return std::find(resumes.begin(), resumes.end(), line) - resumes.begin();
    };
    // The canceled wait resumes first in frame 3, even ahead of "a", which was begun earlier.
    EXPECT_EQ(at("b canceled"), at("frame 3") + 1);
    EXPECT_EQ(at("c canceled") + 1, at("after CancelNow"));
}

class FrameResumeFixture : public testing_support::WorldFixture {};

TEST_F(FrameResumeFixture, NoFramesOrACanceledTokenEndAtOnce) {
    // Nothing to wait for, so the coroutine runs to its end inside the call.
    Task<> none = Frames(Way::Resumes, 0, {});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    // The token is checked before the frames, so three frames of waiting are skipped altogether.
    Task<> canceled = Frames(Way::Resumes, 3, CancellationToken::Canceled());
    EXPECT_TRUE(canceled.IsCanceled());
    Task<> three = Frames(Way::Resumes, 3, {});
    Step(2);
    EXPECT_FALSE(three.IsCompleted());
    Step();
    EXPECT_TRUE(three.IsCompletedSuccessfully());
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);
}

TEST(FrameResumeWorldTest, AwaitedWithoutAWorldThrows) {
    // The error arises at the await inside the coroutine, so the call itself returns a faulted
    // task and Result throws the stored exception.
    Task<> outside = Frames(Way::Resumes, 1, {});
    EXPECT_TRUE(outside.IsFaulted());
    EXPECT_THROW(outside.Result(), std::logic_error);
}

TEST(FrameResumeWorldTest, AFrameStillWaitingWhenItsWorldEndsIsDestroyedUnresumed) {
    Log log;
    // Outlives the world, so it can still be canceled after the waiting coroutine is gone.
    CancellationTokenSource source;
    {
        engine::World world;
        Task<> loop = Loop(Way::Resumes, log, "loop", 1, 100, source.Token());
        world.StepFrames(2, 1.0f / 60.0f);
    }
    source.CancelNow();  // its registration went with the frame
    // A resumed coroutine would have caught the cancellation and added "loop canceled", so its
    // absence shows that the body did not run again.
    EXPECT_THAT(log, ElementsAre("loop0", "loop1"));
}

}  // namespace
