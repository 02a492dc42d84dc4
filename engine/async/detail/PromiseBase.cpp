/*
 * Ties a coroutine frame to the current scheduler and to the state that carries its outcome.
 * Attach registers the frame, and FinishFrame later turns the stored error, or its absence, into
 * the task's ending.
 */
#include "engine/async/detail/PromiseBase.h"

#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"

namespace engine::async::detail {

PromiseBase::~PromiseBase() {
    if (_scheduler != nullptr) {
        _scheduler->UnregisterFrame(*this);
    }
    if (_state) {
        // Destroyed while suspended: only a scheduler that ends does that.
        _state->Abandon();
    }
}

Task<void> PromiseBase::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
    return WaitFor(operation);
}

void PromiseBase::Attach(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state) {
    _handle = handle;
    _state = std::move(state);
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) {
        _link = scheduler->Link();
        _scheduler = scheduler;
        scheduler->RegisterFrame(*this);
    }
}

void PromiseBase::FinishFrame(PromiseBase& promise, std::coroutine_handle<> handle) noexcept {
    // Taken out first, because destroy() also destroys the promise. The emptied _state keeps the
    // destructor from abandoning a task that is about to end.
    std::shared_ptr<TaskStateBase> state = std::move(promise._state);
    std::exception_ptr error = promise._error;
    handle.destroy();
    if (error) {
        state->TryFail(std::move(error), false);
    } else {
        state->TrySucceed(false);
    }
}

}  // namespace engine::async::detail
