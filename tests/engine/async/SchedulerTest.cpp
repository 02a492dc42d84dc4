/*
 * Tests the order in which suspended coroutines are resumed within a frame, and what becomes of
 * them when their world ends. The small coroutines append a name to a log once their wait is over,
 * so a test starts several, steps a world and compares the log with the expected order. A
 * coroutine runs as soon as it is called, up to its first wait, so the order of the calls is the
 * order in which the waits begin. Logs are held by reference and must outlive the coroutines that
 * write to them. The teardown tests build a world of their own so that they can end or inspect it
 * directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;
using Log = std::vector<std::string>;

class SchedulerTest : public testing_support::WorldFixture {};

// The name is taken by value because it is read after the suspension, when a temporary passed by
// the caller is already gone.
Task<> Named(Log& log, std::string name, int frames) {
    co_await DelayFrames(frames);
    log.push_back(name);
}

TEST_F(SchedulerTest, ContinuationsResumeAfterUpdateAndBeforeTweens) {
    Log log;
    // The two handlers sit on either side of the point where continuations run, so a single step
    // shows the task falling between them.
    world().AddPhaseHandler(engine::FramePhase::Update, [&] { log.push_back("update"); });
    world().AddPhaseHandler(engine::FramePhase::Tweens, [&] { log.push_back("tweens"); });
    Task<> task = Named(log, "task", 1);

    Step();
    EXPECT_EQ(log, (Log{"update", "task", "tweens"}));
}

TEST_F(SchedulerTest, WaitsResumeInTheOrderTheyBegan) {
    Log log;
    Task<> a = Named(log, "a", 1);
    Task<> b = Named(log, "b", 1);
    Task<> c = Named(log, "c", 1);
    // It waits one frame like a, b and c, and began fourth, so it resumes fourth in the first
    // step; d needs a second step.
    Task<> late = Named(log, "late-but-shorter", 1);
    Task<> d = Named(log, "d", 2);

    Step();
    EXPECT_EQ(log, (Log{"a", "b", "c", "late-but-shorter"}));
    Step();
    EXPECT_EQ(log.back(), "d");
}

Task<> AwaitsSource(Log& log, std::string name, Task<int> source) {
    const int value = co_await source;
    log.push_back(name + std::to_string(value));
}

// The wait is an argument, so it has already begun when this coroutine starts. The order of the
// calls in a test therefore fixes the order of the waits themselves.
Task<> AfterWait(Log& log, std::string name, Task<> wait) {
    co_await wait;
    log.push_back(name);
}

TEST_F(SchedulerTest, WaitsOfEveryKindDueInOneFrameResumeInTheOrderTheyBegan) {
    Log log;
    bool open = false;
    // One step of kDt is short of 1.5 * kDt and two steps are past it, so this delay falls due in
    // the second step together with DelayFrames(2). The half step keeps the result away from a
    // frame boundary, where rounding could decide it.
    Task<> delay = AfterWait(log, "delay", Delay(1.5f * kDt));
    Task<> frames = AfterWait(log, "frames", DelayFrames(2));
    Task<> until = AfterWait(log, "until", WaitUntil([&] { return open; }));
    Task<> real = AfterWait(log, "real", Delay(1.5f * kDt, DelayType::RealTime));
    Task<> next = AfterWait(log, "next", NextFrame());
    Task<> frames2 = AfterWait(log, "frames2", DelayFrames(2));

    Step();
    EXPECT_EQ(log, (Log{"next"}));
    // Set between the steps, so the condition is first seen true in the second one, the same step
    // in which the delays and the two-frame waits end.
    open = true;
    Step();
    EXPECT_EQ(log, (Log{"next", "delay", "frames", "until", "real", "frames2"}));
}

Task<> LoopsEachFrame(Log& log, std::string name, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        co_await NextFrame();
        log.push_back(name);
    }
}

TEST_F(SchedulerTest, AWaitBegunWhileResumingGoesBehindTheWaitsAlreadyThere) {
    Log log;
    Task<> a = LoopsEachFrame(log, "a", 3);
    Task<> b = LoopsEachFrame(log, "b", 3);
    Task<> d = Named(log, "d", 2);
    Task<> e = Named(log, "e", 3);

    Step();
    EXPECT_EQ(log, (Log{"a", "b"}));
    Step();  // a and b waited again during the first run, so they now come after d and e
    EXPECT_EQ(log, (Log{"a", "b", "d", "a", "b"}));
    // By now d has ended, and a and b have queued again behind e, which gives e, a, b. Both loops
    // finish their third round here.
    Step();
    EXPECT_EQ(log, (Log{"a", "b", "d", "a", "b", "e", "a", "b"}));
    // Nothing is left to resume: the log stays at 2 + 3 + 3 = 8 entries and no wait remains
    // registered.
    Step();
    EXPECT_EQ(log.size(), 8u);
    EXPECT_EQ(world().Extension<TaskScheduler>().PendingWaitCount(), 0u);
}

TEST_F(SchedulerTest, EveryAwaiterOfOneTaskResumesInTheOrderItBeganToWait) {
    Log log;
    TaskCompletionSource<int> source;
    std::vector<Task<>> awaiters;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // Each call to GetTask gives a handle to the same completion, so the five coroutines queue
        // up on one task.
        awaiters.push_back(AwaitsSource(log, name, source.GetTask()));
    }
    source.SetResult(1);
    Step();
    EXPECT_EQ(log, (Log{"a1", "b1", "c1", "d1", "e1"}));
}

TEST_F(SchedulerTest, ACompletionSourceWakesItsWaitersAtTheNextContinuationPoint) {
    Log log;
    TaskCompletionSource<int> source;
    Task<> first = AwaitsSource(log, "first", source.GetTask());
    Task<> second = AwaitsSource(log, "second", source.GetTask());
    Task<> frameWait = Named(log, "frame", 1);

    // Setting the result completes the task at once but does not run the waiters inside the call.
    // They run in the next step, which is why the log is still empty below.
    source.SetResult(4);
    EXPECT_TRUE(source.GetTask().IsCompleted());
    EXPECT_TRUE(log.empty());
    Step();
    // Woken continuations run before the frame waits.
    EXPECT_EQ(log, (Log{"first4", "second4", "frame"}));

    Task<> after = AwaitsSource(log, "after", source.GetTask());  // already set: no wait
    EXPECT_EQ(log.back(), "after4");
    // A source can be settled once. A second SetResult throws, while the Try form reports the
    // refusal through its return value.
    EXPECT_THROW(source.SetResult(5), std::logic_error);
    EXPECT_FALSE(source.TrySetCanceled());
}

TEST_F(SchedulerTest, ADroppedCompletionSourceCancelsItsTask) {
    Task<> task;
    {
        TaskCompletionSource<> source;
        // The handle outlives the source. With the source gone nothing could complete the task any
        // more, so it ends as canceled and does not stay pending.
        task = source.GetTask();
    }
    EXPECT_TRUE(task.IsCanceled());
}

// Starts one wait from inside Update and logs the frame numbers. Update comes before the
// continuation point of the same frame, so a wait for the next frame begun here has to let that
// point pass: it begins in frame 1 and resumes in frame 2.
class Spawner : public engine::Component {
public:
    explicit Spawner(Log& log) : _log(log) {}
    void Update() override {
        if (!_spawned) {
            _spawned = true;
            _log.push_back("spawn@" + std::to_string(engine::World::Current().GetClock().frameCount()));
            Resume().Forget();
        }
    }

private:
    // The coroutine uses members after its suspension, so the component must still exist when it
    // resumes.
    Task<> Resume() {
        co_await NextFrame();
        _log.push_back("resumed@" + std::to_string(engine::World::Current().GetClock().frameCount()));
    }

    Log& _log;
    bool _spawned = false;
};

TEST_F(SchedulerTest, NextFrameFromUpdateWaitsForTheFollowingFrame) {
    Log log;
    engine::GameObject::Create("Spawner").AddComponent<Spawner>(log);
    // The third step shows that neither the spawn nor the resumption happens twice.
    Step(3);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "spawn@1");
    EXPECT_EQ(log[1], "resumed@2");
}

// Waits begun from inside a condition while the scheduler checks it, many of them and then again once earlier
// ones have ended (so the places those held are taken again), resume in the order they began, behind the
// condition that began them.
TEST_F(SchedulerTest, ManyWaitsBegunFromInsideAConditionKeepTheirOrder) {
    Log log;
    std::vector<Task<>> tasks;
    int checks = 0;  // the first is made when the wait begins
    // Even numbers wait one frame and odd ones two, so half of a batch ends a step before the rest
    // and leaves gaps among the waits still held.
    auto beginBatch = [&](const std::string& prefix) {
        for (int i = 0; i < 200; ++i) {
            tasks.push_back(Named(log, prefix + std::to_string(i), 1 + i % 2));
        }
    };
    Task<> until = AfterWait(log, "until", WaitUntil([&] {
                                 ++checks;
                                 if (checks == 2) {
                                     beginBatch("a");
                                 }
                                 if (checks == 4) {
                                     beginBatch("b");
                                 }
                                 // Check 1 is made in the call and checks 2 to 5 in steps 1 to 4,
                                 // so the wait ends in step 4, ahead of the waits of batch b due
                                 // in that step.
                                 return checks == 5;
                             }));

    Step();  // batch a begins
    EXPECT_TRUE(log.empty());
    Step();  // the even ones of a are due
    Step();  // batch b begins, partly in the places a's even ones have left; then a's odd ones
    Step();  // the condition, then b's even ones
    Step();  // b's odd ones

    Log expected;
    for (const char* prefix : {"a", "b"}) {
        // The condition began before batch b and so resumes ahead of it, after batch a has ended
        // in step 3.
        if (*prefix == 'b') {
            expected.push_back("until");
        }
        for (int first : {0, 1}) {
            for (int i = first; i < 200; i += 2) {
                expected.push_back(prefix + std::to_string(i));
            }
        }
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);
}

TEST_F(SchedulerTest, RunsAreRepeatable) {
    auto run = [] {
        engine::World world;
        Log log;
        std::vector<Task<>> tasks;
        for (int i = 0; i < 6; ++i) {
            // For i = 0 to 5 this gives 1, 4, 3, 2, 1 and 4 frames, so the tasks end in another
            // order than they began and still fit in the six steps.
            tasks.push_back(Named(log, "n" + std::to_string(i), 1 + (i * 7) % 4));
            // The index is captured by value because the condition is checked after the loop
            // variable has gone. Six names are logged in total, so even i = 5 is met.
            tasks.push_back(WaitUntil([&log, i] { return static_cast<int>(log.size()) > i; }));
        }
        world.StepFrames(6, 0.02f);
        return log;
    };
    EXPECT_EQ(run(), run());
}

// Counts how many frames' locals are still alive.
struct Alive {
    // Within the constructor count means the parameter, but the member is bound to the same
    // integer, so the destructor undoes exactly this increment.
    explicit Alive(int& count) : count(count) { ++count; }
    ~Alive() { --count; }
    int& count;
};

Task<int> Inner(int& alive, TaskCompletionSource<int> source) {
    Alive guard(alive);
    co_return co_await source.GetTask();
}

Task<> Outer(int& alive, TaskCompletionSource<int> source, bool& resumed) {
    Alive guard(alive);
    // None of the three can end during the test's two steps of 0.1 seconds: the source is unset,
    // the delay is 100 seconds and the condition stays false.
    co_await WhenAny(Inner(alive, source), Delay(100.0f), WaitUntil([] { return false; }));
    resumed = true;
}

TEST(SchedulerTeardownTest, EndingTheWorldDestroysSuspendedFramesWithoutResumingThem) {
    // These live outside the world's scope because the coroutine frames refer to them while the
    // world is being torn down, and the checks read them afterwards.
    int alive = 0;
    bool resumed = false;
    TaskCompletionSource<int> source;
    Task<> outer;
    {
        engine::World world;
        outer = Outer(alive, source, resumed);
        world.StepFrames(2, 0.1f);
        EXPECT_EQ(alive, 2);
        // Outer and Inner are the two live tasks; the delay, the condition and the WhenAny between
        // them do not add to this count.
        EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 2u);
    }
    // The guards' destructors have run, so the frames were destroyed, yet the line after the
    // co_await in Outer was not reached.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(outer.IsCanceled());

    source.SetResult(1);  // its waiters are gone: nothing runs
    EXPECT_FALSE(resumed);
}

TEST(SchedulerTeardownTest, AFinishedFrameLeavesTheScheduler) {
    engine::World world;
    TaskScheduler& scheduler = TaskScheduler::Current();
    Log log;
    Task<> task = Named(log, "x", 1);
    EXPECT_EQ(scheduler.LiveTaskCount(), 1u);
    world.Step(0.1f);
    // The handle is still held here, so it is the end of the coroutine that lowers the count, not
    // the release of the task.
    EXPECT_EQ(scheduler.LiveTaskCount(), 0u);
}

}  // namespace
