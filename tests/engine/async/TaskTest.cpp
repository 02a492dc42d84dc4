/*
 * Checks the life of a single task: how far it runs when called, how it stores a result, an error
 * or a cancellation, and how co_await passes these on. Small coroutines supply the cases, and the
 * tests step the fixture's world to carry them past their frame waits. Awaiting a finished task
 * goes straight on, while awaiting a pending one suspends and resumes in the frame in which that
 * task ends.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ErrorCapture.h"
#include "engine/async/Async.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;

class TaskTest : public testing_support::WorldFixture {};

Task<> LogAroundFrame(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("resumed");
}

TEST_F(TaskTest, RunsSynchronouslyUpToTheFirstSuspension) {
    std::vector<std::string> log;
    Task<> task = LogAroundFrame(log);

    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

Task<int> Seven() {
    co_return 7;
}

// The reference lets the test see how far the body got without any step of the world. Both values
// are ready, so 7 + 5 = 12 is returned within the call.
Task<int> SumOfFinished(int& stepReached) {
    const int a = co_await Seven();
    stepReached = 1;
    Task<int> ready = Task<int>::FromResult(5);
    const int b = co_await ready;
    stepReached = 2;
    co_await Task<>{};  // a default task has already succeeded
    co_return a + b;
}

TEST_F(TaskTest, AwaitingFinishedTasksDoesNotWait) {
    int stepReached = 0;
    Task<int> task = SumOfFinished(stepReached);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(stepReached, 2);
    EXPECT_EQ(task.Result(), 12);
}

Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrames(frames);
    co_return value;
}

Task<int> AwaitLater(Task<int> inner) {
    // co_await binds tighter than +, so one is added to the awaited value: 41 becomes 42.
    co_return co_await inner + 1;
}

TEST_F(TaskTest, AwaitingATaskThatFinishedEarlierDoesNotWait) {
    Task<int> inner = ValueAfterFrames(1, 41);
    Step();
    ASSERT_TRUE(inner.IsCompleted());

    Task<int> outer = AwaitLater(inner);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 42);
}

TEST_F(TaskTest, AnAwaiterResumesInTheSameFrameAsTheTaskItAwaits) {
    // The inner task ends in the second step and the outer one finishes in that same step with 9 +
    // 1 = 10, so a chain of awaits adds no frames.
    Task<int> outer = AwaitLater(ValueAfterFrames(2, 9));

    Step();
    EXPECT_FALSE(outer.IsCompleted());
    Step();
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 10);
}

Task<int> ThrowsAfterAFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<std::string> CatchesInner() {
    try {
        co_await ThrowsAfterAFrame("boom");
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

Task<> PassesInnerOn() {
    co_await ThrowsAfterAFrame("deep");
}

TEST_F(TaskTest, AnErrorPropagatesThroughCoAwait) {
    Task<std::string> caught = CatchesInner();
    Task<> passed = PassesInnerOn();
    Step();

    ASSERT_TRUE(caught.IsCompletedSuccessfully());
    EXPECT_EQ(caught.Result(), "caught boom");
    ASSERT_TRUE(passed.IsFaulted());
    // Result rethrows the stored error with its own type, so a caller can catch it as if the work
    // had been done in place.
    EXPECT_THROW(passed.Result(), std::runtime_error);
}

Task<int> ThrowsAtOnce() {
    throw std::invalid_argument("bad input");
    // Never reached, but a co_return is what makes the function a coroutine. Without it the throw
    // would leave the call itself and no task would be returned.
    co_return 0;
}

TEST_F(TaskTest, AnErrorBeforeTheFirstSuspensionStaysInTheTask) {
    Task<int> task = ThrowsAtOnce();  // does not throw here

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(async_test::ErrorCapture::MessageOf(task.Exception()), "bad input");
}

Task<> CancelsItself() {
    co_await NextFrame();
    // The type of the exception decides the outcome: this one ends the task as canceled, where
    // another type would leave it faulted.
    throw OperationCanceledException();
}

TEST_F(TaskTest, ACancellationIsToldApartFromAnError) {
    Task<> canceled = CancelsItself();
    Task<int> faulted = ThrowsAtOnce();
    Step();

    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    // Reading the exception counts as observing it, so releasing the failed task does not send it
    // to the unobserved error report.
    faulted.Exception();
}

TEST_F(TaskTest, ResultOfAPendingTaskIsALogicError) {
    Task<int> task = ValueAfterFrames(1, 3);
    // Asking too early throws and does not wait. The task is unharmed and gives its value after
    // the step.
    EXPECT_THROW(task.Result(), std::logic_error);
    Step();
    EXPECT_EQ(task.Result(), 3);
}

Task<std::unique_ptr<int>> MakesBox() {
    co_await NextFrame();
    co_return std::make_unique<int>(5);
}

Task<int> OpensBox() {
    // A unique_ptr cannot be copied, so this compiles only if co_await on a temporary task moves
    // the result out.
    std::unique_ptr<int> box = co_await MakesBox();
    co_return *box;
}

TEST_F(TaskTest, MoveOnlyResultsAreMovedOut) {
    Task<int> task = OpensBox();
    Step();
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, ATypedTaskConvertsToAnUntypedOne) {
    Task<int> typed = ValueAfterFrames(1, 1);
    // The untyped task follows the same work and drops the value, so one step completes it too.
    Task<> untyped = typed;

    EXPECT_FALSE(untyped.IsCompleted());
    Step();
    EXPECT_TRUE(untyped.IsCompletedSuccessfully());
}

TEST_F(TaskTest, DroppingEveryHandleDoesNotStopTheCoroutine) {
    std::vector<std::string> log;
    // No handle is left after this, yet the step still resumes the coroutine. The log must stay
    // alive until then.
    LogAroundFrame(log).Forget();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
}

}  // namespace
