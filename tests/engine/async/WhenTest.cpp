/*
 * Checks how several tasks are combined. WhenAny ends with the first task to end and gives its
 * index, or passes on its error; WhenAll waits for its tasks to end and gives their results in
 * argument order. The tests step the world by a fixed frame time, so the frame in which a combined
 * task ends can be stated exactly.
 */
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;

// With this length a timeout of 1.0 second ends in frame 10, which the race cases below depend on.
constexpr float kFrameTime = 0.1f;

class WhenTest : public testing_support::WorldFixture {
protected:
    void StepOnce() { world().Step(kFrameTime); }
};

struct RaceCase {
    int flagFrame;  // frame at which the condition comes true; -1 never
    // Position in the argument list of WhenAny: 0 is the condition, 1 the timeout.
    std::size_t winner;
    int endFrame;
};

// GoogleTest finds this function through the argument's namespace and uses it to describe the
// parameter in its output.
void PrintTo(const RaceCase& c, std::ostream* out) {
    *out << "condition true at frame " << c.flagFrame;
}

class FirstOfWithTimeout : public WhenTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(FirstOfWithTimeout, TellsWhichEndedFirst) {
    const RaceCase& c = GetParam();
    bool flag = false;
    // Separate statements: the order in which waits begin decides a tie.
    Task<> condition = WaitUntil([&] { return flag; });
    Task<> timeout = Delay(1.0f);
    Task<std::size_t> race = WhenAny(condition, timeout);

    int frame = 0;
    // The limit ends the loop if the race never completes, so the assertion below fails and the
    // test does not hang.
    while (!race.IsCompleted() && frame < 50) {
        ++frame;
        if (frame == c.flagFrame) {
            flag = true;  // before the frame's checks
        }
        StepOnce();
    }
    ASSERT_TRUE(race.IsCompletedSuccessfully());
    EXPECT_EQ(race.Result(), c.winner);
    EXPECT_EQ(frame, c.endFrame);
}

// The timeout is due in frame 10. A flag at frame 3 wins there; with -1 the frame never matches
// and the timeout wins. At frame 10 both are due and the condition wins because its wait began
// first, while frame 11 is too late.
INSTANTIATE_TEST_SUITE_P(ConditionOrTimeout, FirstOfWithTimeout,
                         ::testing::Values(RaceCase{3, 0, 3}, RaceCase{-1, 1, 10}, RaceCase{10, 0, 10},
                                           RaceCase{11, 1, 10}));

TEST_F(WhenTest, TheLosingWaitStopsBeingChecked) {
    int checks = 0;
    Task<std::size_t> race = WhenAny(WaitUntil([&] {
                                         ++checks;
                                         return false;
                                     }),
                                     NextFrame());
    StepOnce();
    ASSERT_EQ(race.Result(), 1u);
    // Taken once the race is over. If the losing condition were still registered, the three
    // further steps would raise the count.
    const int checksAtEnd = checks;

    world().StepFrames(3, kFrameTime);
    EXPECT_EQ(checks, checksAtEnd);
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);
}

TEST_F(WhenTest, AnAlreadyFinishedTaskWinsAtOnce) {
    // Two of the three have already finished, and the earlier in the list wins, hence index 1.
    Task<std::size_t> race = WhenAny(Delay(1.0f), Task<int>::FromResult(3), Task<>{});
    ASSERT_TRUE(race.IsCompleted());
    EXPECT_EQ(race.Result(), 1u);
}

Task<int> FailsAfterFrames(int frames) {
    co_await DelayFrames(frames);
    throw std::runtime_error("first failed");
}

TEST_F(WhenTest, TheWinnersErrorPropagates) {
    // The failing task ends first, so the race takes over its error and gives no index.
    Task<std::size_t> race = WhenAny(FailsAfterFrames(1), Delay(1.0f));
    StepOnce();
    ASSERT_TRUE(race.IsFaulted());
    EXPECT_THROW(race.Result(), std::runtime_error);
}

TEST_F(WhenTest, FirstOfNothingIsRejected) {
    // With no tasks there could be no winner to name, so the call throws and does not return a
    // task that would never end.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrames(frames);
    co_return value;
}

TEST_F(WhenTest, AllOfEndsWithTheSlowestAndKeepsTheOrder) {
    // The tasks end in the order 10, 20, 30, but the results follow the arguments: 30, 10, 20. The
    // whole is ready in frame 3, with the slowest.
    Task<std::vector<int>> all = WhenAll(
        std::vector<Task<int>>{ValueAfterFrames(3, 30), ValueAfterFrames(1, 10), ValueAfterFrames(2, 20)});
    Task<> untyped = WhenAll(NextFrame(), ValueAfterFrames(2, 0));

    world().StepFrames(2, kFrameTime);
    EXPECT_FALSE(all.IsCompleted());
    EXPECT_TRUE(untyped.IsCompletedSuccessfully());
    StepOnce();
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{30, 10, 20}));
}

TEST_F(WhenTest, AllOfWaitsForEveryTaskBeforeFailing) {
    // The error arises in frame 1 but is held back until the other task ends in frame 3.
    Task<> all = WhenAll(FailsAfterFrames(1), ValueAfterFrames(3, 0));

    world().StepFrames(2, kFrameTime);
    EXPECT_FALSE(all.IsCompleted());
    StepOnce();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
    // An empty list has nothing to wait for, so it completes at once, unlike WhenAny, which
    // rejects it.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompleted());
}

}  // namespace
