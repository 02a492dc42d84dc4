/*
 * Moves a task from pending to its one final status and wakes whatever waits on it. TrySucceed and
 * TryFail go through Finish, which hands each continuation to DispatchContinuation to be posted or
 * run in place. Abandon ends the task without waking anyone. Reading the error marks it observed,
 * which decides whether the destructor reports it.
 */
#include "engine/async/detail/TaskStateBase.h"

#include <stdexcept>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/UnobservedErrors.h"

namespace engine::async::detail {

namespace {

bool g_resumeNow = false;  // one thread: see ResumeNowScope

// Restores the flag however the continuation ends.
struct ResumeNowReset {
    // Cleared while a continuation runs, so that tasks it ends with post set go to the queue even
    // inside a ResumeNowScope.
    ResumeNowReset() : previous(g_resumeNow) { g_resumeNow = false; }
    ~ResumeNowReset() { g_resumeNow = previous; }
    ResumeNowReset(const ResumeNowReset&) = delete;
    ResumeNowReset& operator=(const ResumeNowReset&) = delete;
    bool previous;
};

}  // namespace

void DispatchContinuation(Continuation& continuation, bool post) {
    TaskScheduler* scheduler = nullptr;
    if (continuation.link) {
        scheduler = continuation.link->scheduler;
        // A link without a scheduler means drop, while no link at all means run inline, even when
        // post is set.
        if (scheduler == nullptr || !scheduler->IsAccepting()) {
            return;  // its world is gone, and so is whatever waited
        }
    }
    if (post && scheduler != nullptr && !g_resumeNow) {
        if (continuation.resume) {
            scheduler->Post([handle = continuation.resume] { handle.resume(); });
        } else {
            scheduler->Post(std::move(continuation.run));
        }
        return;
    }
    ResumeNowReset reset;
    try {
        continuation();
    } catch (...) {
        ReportUnobservedError(std::current_exception());
    }
}

TaskStateBase::ResumeNowScope::ResumeNowScope() : _previous(g_resumeNow) {
    g_resumeNow = true;
}

TaskStateBase::ResumeNowScope::~ResumeNowScope() {
    g_resumeNow = _previous;
}

TaskStateBase::~TaskStateBase() {
    // Only faults are reported; a cancellation that nobody looked at goes silently.
    if (_status == TaskStatus::Faulted && !_observed) {
        ReportUnobservedError(_error);
    }
}

bool TaskStateBase::TrySucceed(bool post) {
    if (IsDone()) {
        return false;
    }
    Finish(TaskStatus::Succeeded, post);
    return true;
}

bool TaskStateBase::TryFail(std::exception_ptr error, bool post) {
    if (IsDone()) {
        return false;
    }
    // A null error would leave a faulted task whose RethrowIfFailed returns as if it had
    // succeeded.
    if (!error) {
        error = std::make_exception_ptr(std::logic_error("A task failed without an error"));
    }
    const TaskStatus status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    _error = std::move(error);
    Finish(status, post);
    return true;
}

bool TaskStateBase::TryCancel(bool post) {
    return TryFail(std::make_exception_ptr(OperationCanceledException()), post);
}

void TaskStateBase::Abandon() {
    if (IsDone()) {
        return;
    }
    _status = TaskStatus::Canceled;
    _error = std::make_exception_ptr(OperationCanceledException("The task's world was destroyed."));
    // Moved into locals, so what the continuations hold is released on return, when the state
    // already reads as canceled and empty.
    Continuation first = std::move(_first);
    _first = {};
    _hasFirst = false;
    auto more = std::move(_more);
    _more.clear();
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (IsDone()) {
        DispatchContinuation(continuation, false);
        return;
    }
    if (!_hasFirst) {
        _first = std::move(continuation);
        _hasFirst = true;
    } else {
        _more.push_back(std::move(continuation));
    }
}

std::exception_ptr TaskStateBase::Error() {
    _observed = true;
    return _error;
}

void TaskStateBase::RethrowIfFailed() {
    _observed = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::Finish(TaskStatus status, bool post) {
    // Set before any continuation runs: an awaiter must see the task as done, and a continuation
    // added meanwhile is dispatched at once instead of being stored.
    _status = status;
    // _more fills only after _first, so an empty first slot means that nobody waits.
    if (!_hasFirst) {
        return;
    }
    Continuation first = std::move(_first);
    _first = {};
    _hasFirst = false;
    auto more = std::move(_more);
    _more.clear();
    DispatchContinuation(first, post);
    for (Continuation& continuation : more) {
        DispatchContinuation(continuation, post);
    }
}

}  // namespace engine::async::detail
