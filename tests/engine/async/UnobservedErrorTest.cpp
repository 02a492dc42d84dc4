/*
 * Checks which task errors reach the unobserved error handler, and when. An error is reported once
 * nobody can look at it any more: at the failure if the task was already forgotten or its last
 * handle released, or at Forget if it had already failed. Awaiting a task or reading its exception
 * counts as looking at it. Posted actions have no task, so their errors go straight to the report.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ErrorCapture.h"
#include "engine/async/Async.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;

class UnobservedErrorTest : public testing_support::WorldFixture {
protected:
    async_test::ErrorCapture errors;
};

Task<> FailsAfterFrames(int frames, std::string message) {
    co_await DelayFrames(frames);
    throw std::runtime_error(message);
}

Task<> FailsAtOnce() {
    throw std::runtime_error("at once");
    // Makes the function a coroutine, so the throw above is stored in the task and does not leave
    // the call.
    co_return;
}

TEST_F(UnobservedErrorTest, ForgetSendsAnEscapingErrorToTheReportWhenItHappens) {
    FailsAfterFrames(2, "lost load").Forget();

    Step();
    EXPECT_TRUE(errors.messages().empty());
    Step();
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"lost load"});
}

TEST_F(UnobservedErrorTest, ForgettingATaskThatAlreadyFailedReportsAtOnce) {
    Task<> task = FailsAtOnce();
    // The handle is still held, so the owner could yet look at the error and nothing is reported.
    EXPECT_TRUE(errors.messages().empty());
    task.Forget();
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"at once"});
}

Task<> AwaitsAndCatches(Task<> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error&) {
    }
}

TEST_F(UnobservedErrorTest, AnObservedErrorIsNotReported) {
    // The two cases are observed in different ways: this error is caught by an awaiting coroutine,
    // the next one is read through Exception before its handle goes.
    AwaitsAndCatches(FailsAfterFrames(1, "seen")).Forget();
    {
        Task<> inspected = FailsAtOnce();
        EXPECT_NE(inspected.Exception(), nullptr);
    }
    Step();
    EXPECT_TRUE(errors.messages().empty());
}

TEST_F(UnobservedErrorTest, ReleasingTheLastHandleOfAFailedTaskReportsToo) {
    { Task<> kept = FailsAfterFrames(1, "dropped"); }
    // The handle was released before the failure, so the report is made in this step, when the
    // coroutine throws.
    Step();
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"dropped"});
}

TEST_F(UnobservedErrorTest, APostedActionsErrorIsReported) {
    TaskScheduler::Current().Post([] { throw std::logic_error("posted"); });
    bool nextRan = false;
    // Posted second to show that the exception of the first action does not keep later ones from
    // running.
    TaskScheduler::Current().Post([&] { nextRan = true; });
    Step();
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"posted"});
    EXPECT_TRUE(nextRan);
}

TEST(UnobservedErrorHandlerTest, TheHandlerCanBeReplacedAndRestored) {
    std::vector<std::string> seen;
    UnobservedErrorHandler previous = SetUnobservedErrorHandler(
        [&](std::exception_ptr error) { seen.push_back(async_test::ErrorCapture::MessageOf(error)); });
    // Other tests in the same process may have reported errors, so the count is compared with its
    // value at the start.
    const std::size_t countBefore = UnobservedErrorCount();

    ReportUnobservedError(std::make_exception_ptr(std::runtime_error("one")));
    ReportUnobservedError(std::make_exception_ptr(OperationCanceledException()));  // not an error
    ReportUnobservedError(nullptr);

    EXPECT_EQ(seen, std::vector<std::string>{"one"});
    EXPECT_EQ(UnobservedErrorCount(), countBefore + 1);
    // The handler holds a reference to the local vector, so it must be taken out before the test
    // returns.
    SetUnobservedErrorHandler(previous);
}

}  // namespace
