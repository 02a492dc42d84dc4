#pragma once

#include <exception>
#include <vector>

#include "engine/async/TaskStatus.h"
#include "engine/async/detail/Continuation.h"

namespace engine::async::detail {

// The outcome of a task, shared by its handles and its producer (a coroutine, a wait or a completion source).
// A failed outcome that no one observed is sent to the unobserved-error report when the last holder lets go.
class TaskStateBase {
public:
    TaskStateBase() = default;
    virtual ~TaskStateBase();
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Pending; }

    // End the task; false when it had already ended. With `post` the continuations are handed to their
    // scheduler's queue (they run at its next continuation point), otherwise they run now. Callers hold a
    // strong reference across the call.
    bool TrySucceed(bool post);
    // An OperationCanceledException cancels, any other error faults.
    bool TryFail(std::exception_ptr error, bool post);
    bool TryCancel(bool post);
    // The producer is gone with its world: the task reads as canceled and its continuations are dropped
    // unrun.
    void Abandon();

    // Runs now when the task has ended.
    void AddContinuation(Continuation continuation);

    // While a scope lives, endings that would be posted run their continuations now instead (only the ones
    // ended directly inside the scope: what those continuations end in turn is posted as usual). Used by
    // CancellationTokenSource::CancelNow.
    class ResumeNowScope {
    public:
        ResumeNowScope();
        ~ResumeNowScope();
        ResumeNowScope(const ResumeNowScope&) = delete;
        ResumeNowScope& operator=(const ResumeNowScope&) = delete;

    private:
        bool _previous;
    };

    // Marks the outcome as observed.
    std::exception_ptr Error();
    // Marks the outcome as observed and rethrows a failure.
    void RethrowIfFailed();

private:
    void Finish(TaskStatus status, bool post);

    // Most tasks have one awaiter: it is kept inline, so waking it allocates nothing.
    Continuation _first;
    bool _hasFirst = false;
    std::vector<Continuation> _more;  // the later ones, in the order they were added
    std::exception_ptr _error;
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
};

// Runs a continuation of an ended wait: with `post` it goes to its scheduler's queue (unless a
// ResumeNowScope is open), otherwise it runs now; dropped when its scheduler is gone. Errors it throws go to
// the unobserved-error report.
void DispatchContinuation(Continuation& continuation, bool post);

}  // namespace engine::async::detail
