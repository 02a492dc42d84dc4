/*
 * Checks that a FrameLoop runs its step at the same point of a frame as a coroutine that waits one
 * frame at a time. Play runs one script of steps, waits and stops through a Runner, which carries
 * it out either with coroutines or with loops, and the two logs must be equal. Spot checks then
 * pin down the order itself, since two equal logs could both be wrong. The remaining tests cover
 * stopping, errors, restarting and the end of the world.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ErrorCapture.h"
#include "engine/async/Async.h"
#include "engine/async/FrameLoop.h"
#include "engine/core/World.h"

namespace {

using namespace engine::async;
using testing::ElementsAre;
using Log = std::vector<std::string>;

// A step that logs its calls and goes on while it returns true; the same steps run by coroutines waiting a
// frame at a time and by frame loops must log the same lines in the same order.
using Step = std::function<bool(int call)>;

// The name and the step are taken by value because they are used again after the caller has
// returned; the log is a reference and must outlive the task.
Task<> AsCoroutine(Log& log, std::string name, Step step, CancellationToken token) {
    try {
        for (int call = 0;; ++call) {
            // Call 0 happens during the call to this function, before the first wait, so the call
            // number matches the number of frames passed since.
            log.push_back(name + std::to_string(call));
            if (!step(call)) {
                break;
            }
            co_await AwaitNextFrame(token);
        }
    } catch (const OperationCanceledException&) {
    }
}

enum class Way { Coroutines, Loops };

// Runs each step once now and then once a frame, by the given way.
class Runner {
public:
    Runner(Way way, Log& log) : _way(way), _log(log) {}

    void Begin(const std::string& name, Step step) {
        // Made for loops too, though only coroutines use it. For either way, End can use the order
        // of the Begin calls as its index.
        auto& stop = _stops.emplace_back(std::make_unique<CancellationTokenSource>());
        if (_way == Way::Coroutines) {
            _tasks.push_back(AsCoroutine(_log, name, std::move(step), stop->Token()));
            return;
        }
        auto& loop = _loops.emplace_back(std::make_unique<FrameLoop>());
        // Shared between the direct call below and the copy given to the loop, so the loop goes on
        // at call 1 instead of starting again from 0.
        auto calls = std::make_shared<int>(0);
        auto run = [this, name, step = std::move(step), calls] {
            const int call = (*calls)++;
            _log.push_back(name + std::to_string(call));
            return step(call);
        };
        // Makes call 0 at once, as the coroutine does, and starts a loop only if the step wants to
        // go on.
        if (run()) {
            loop->Start(run);
        }
    }
    // Ends the named one at once (CancelNow for the coroutine, Stop for the loop).
    void End(std::size_t index) {
        if (_way == Way::Coroutines) {
            _stops[index]->CancelNow();
        } else {
            _loops[index]->Stop();
        }
    }

private:
    Way _way;
    Log& _log;
    std::vector<std::unique_ptr<CancellationTokenSource>> _stops;
    std::vector<std::unique_ptr<FrameLoop>> _loops;
    std::vector<Task<>> _tasks;
};

Task<> AfterFrames(Log& log, std::string name, int frames) {
    co_await DelayFrames(frames);
    log.push_back(name);
}

// Steps begun before the first frame make call n in frame n. The script runs nine frames: "d" is
// ended after the third and "c" after the seventh, so "d3" and "c7" are their last lines.
Log Play(Way way) {
    engine::World world;
    Log log;
    Runner runner(way, log);
    std::vector<Task<>> waits;
    world.AddPhaseHandler(engine::FramePhase::Update,
                          [&] { log.push_back("frame " + std::to_string(world.GetClock().frameCount())); });
    waits.push_back(AfterFrames(log, "two frames", 2));
    runner.Begin("a", [](int call) { return call < 5; });
    waits.push_back(AfterFrames(log, "one frame", 1));
    // Begins a wait from inside its step: the wait goes before the step's next call.
    runner.Begin("b", [&](int call) {
        if (call == 1) {
            waits.push_back(AfterFrames(log, "begun by b", 1));
        }
        return call < 4;
    });
    // Ends another from inside its step.
    runner.Begin("c", [&](int call) {
        if (call == 2) {
            // Index 0 is "a", which has already had its turn in this frame because it was begun
            // earlier. Its last line is therefore "a2", although its own step would have gone on
            // to call 5.
            runner.End(0);
        }
        return true;
    });
    runner.Begin("d", [](int) { return true; });
    world.StepFrames(3, 1.0f / 60.0f);
    runner.End(3);
    log.push_back("after ending d");
    world.StepFrames(4, 1.0f / 60.0f);
    runner.End(2);
    world.StepFrames(2, 1.0f / 60.0f);
    return log;
}

TEST(FrameLoopTest, StepsRunWhereACoroutineWaitingAFrameAtATimeResumes) {
    const Log loops = Play(Way::Loops);
    EXPECT_EQ(loops, Play(Way::Coroutines));
    // Spot checks of the order itself.
    const auto at = [&](const std::string& line) {
        // Position of the first matching line, or the size of the log when there is none, which is
        // what `none` stands for below.
        return std::find(loops.begin(), loops.end(), line) - loops.begin();
    };
    const auto none = static_cast<long>(loops.size());
    EXPECT_LT(at("a1"), at("one frame"));
    EXPECT_LT(at("one frame"), at("b1"));
    EXPECT_LT(at("begun by b"), at("b2"));
    EXPECT_LT(at("c2"), at("d2"));
    EXPECT_EQ(at("a3"), none) << "ended by c on c's third call";
    EXPECT_LT(at("d3"), at("after ending d"));
    EXPECT_EQ(at("d4"), none) << "ended between frames";
    EXPECT_NE(at("c7"), none);
    EXPECT_EQ(at("c8"), none);
}

TEST(FrameLoopTest, StopInsideTheStepAndErrorsEndTheLoop) {
    engine::World world;
    async_test::ErrorCapture errors;
    Log log;
    FrameLoop stopping;
    stopping.Start([&] {
        log.push_back("stopping");
        // Stopping from inside wins over the true returned afterwards, so the step is not called
        // again.
        stopping.Stop();
        return true;
    });
    FrameLoop throwing;
    // The return type is spelled out because the body has no return statement and would otherwise
    // give void.
    throwing.Start([&]() -> bool {
        log.push_back("throwing");
        throw std::runtime_error("step failed");
    });
    // Start queues the step without calling it: both loops are pending, and the log stays empty
    // until the first frame.
    EXPECT_TRUE(stopping.IsRunning());
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 2u);
    world.StepFrames(3, 1.0f / 60.0f);
    EXPECT_THAT(log, ElementsAre("stopping", "throwing"));
    EXPECT_THAT(errors.messages(), ElementsAre("step failed"));
    EXPECT_FALSE(stopping.IsRunning());
    EXPECT_FALSE(throwing.IsRunning());
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);

    FrameLoop restarting;
    restarting.Start([&] {
        // Throws out of the step, so the return below is not reached; the error is reported and
        // the loop ends like any other whose step throws.
        restarting.Start([] { return false; });
        return true;
    });
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(errors.messages().back(), "A FrameLoop cannot be started from inside its own step");
    EXPECT_FALSE(restarting.IsRunning());
}

TEST(FrameLoopTest, ALoopQueuedWhenItsWorldEndsJustStops) {
    Log log;
    // Outlives both worlds, so one loop is left queued when its world ends and then started afresh
    // in another.
    FrameLoop loop;
    {
        engine::World world;
        loop.Start([&] {
            log.push_back("step");
            return true;
        });
        world.StepFrames(2, 1.0f / 60.0f);
        EXPECT_TRUE(loop.IsRunning());
    }
    EXPECT_FALSE(loop.IsRunning());
    loop.Stop();  // touches no scheduler
    {
        engine::World world;
        EXPECT_TRUE(loop.Start([&] {
            log.push_back("again");
            // Ends the loop after one call, so two frames log "again" once.
            return false;
        }));
        world.StepFrames(2, 1.0f / 60.0f);
    }
    EXPECT_THAT(log, ElementsAre("step", "step", "again"));
}

TEST(FrameLoopTest, StartWithoutAWorldThrows) {
    FrameLoop loop;
    EXPECT_THROW(loop.Start([] { return true; }), std::logic_error);
    // The failed start must not leave the loop marked as running.
    EXPECT_FALSE(loop.IsRunning());
}

}  // namespace
