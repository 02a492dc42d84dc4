#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/detail/TaskState.h"

namespace engine::async {

// The producing side of a task that something other than a coroutine ends: a button press, a tween's
// completion, a purchase. Setting the outcome ends the task at once (IsCompleted is true and a later co_await
// does not wait); the coroutines already waiting resume at the next task-continuation point. When the last
// copy of a source goes without an outcome, the task is canceled, so nothing waits forever.
//
// Copies share one task. Set* throw std::logic_error when the task has already ended; Try* return false then.
template <class T = void>
class TaskCompletionSource {
    using State = detail::TaskState<T>;

public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsCompleted() const { return _producer->state->IsDone(); }

    template <class... Args>
    bool TrySetResult(Args&&... value) {
        return _producer->state->TrySetResult(std::forward<Args>(value)..., true);
    }
    template <class... Args>
    void SetResult(Args&&... value) {
        if (!TrySetResult(std::forward<Args>(value)...)) {
            ThrowCompleted();
        }
    }
    bool TrySetException(std::exception_ptr error) {
        return _producer->state->TryFail(std::move(error), true);
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) {
            ThrowCompleted();
        }
    }
    bool TrySetCanceled() { return _producer->state->TryCancel(true); }
    void SetCanceled() {
        if (!TrySetCanceled()) {
            ThrowCompleted();
        }
    }

private:
    struct Producer {
        std::shared_ptr<State> state = std::make_shared<State>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->TryCancel(true); }
    };

    [[noreturn]] static void ThrowCompleted() { throw std::logic_error("The task was already completed"); }

    std::shared_ptr<Producer> _producer;
};

}  // namespace engine::async
