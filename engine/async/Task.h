#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskStatus.h"
#include "engine/async/detail/TaskPromise.h"
#include "engine/async/detail/TaskState.h"

namespace engine::async {

// An asynchronous operation with a result of type T, usually a coroutine (a function that uses co_await or
// co_return and returns Task<T>).
//
// - A coroutine starts at once and runs synchronously up to its first suspension; a coroutine that never
//   suspends has finished when the call returns.
// - co_await on a task that has already ended does not suspend. Otherwise the awaiting coroutine resumes
//   right after the task ends (inside the same task-continuation point, see TaskScheduler).
// - An error leaving the coroutine is kept in the task and rethrown by co_await or Result(). An
//   OperationCanceledException makes the task canceled rather than faulted.
// - The frame runs on its own: dropping every handle does not stop it. A failure that no handle observed
//   (by co_await, Result() or Exception()) goes to the unobserved-error report when the last handle goes;
//   Forget() drops this handle on purpose. Cancellations are never reported.
// - A coroutine that uses `this` or references must not outlive them: pass a token linked to the owner's
//   destruction to its waits. Frames still suspended when their world ends are destroyed without resuming.
//
// Handles are cheap to copy and all refer to the same task. A default task has already succeeded (T{}).
//
// GCC 12 destroys a lambda that captures by value twice when it is written inside a co_await expression.
// Make such a wait first, then await it: `Task<> wait = WaitUntil([token] { ... }); co_await wait;`.
template <class T = void>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task results are values");

public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value), false);
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryFail(std::move(error), false);
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceledException()));
    }

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The result; rethrows the error of a failed task; std::logic_error while pending.
    T Result() const {
        if (!_state) {
            return DefaultResult();
        }
        return _state->TakeResult();
    }
    // The error of a failed task (nullptr otherwise); marks it observed.
    std::exception_ptr Exception() const { return _state ? _state->Error() : nullptr; }

    // Lets the task run on unobserved: an error it ends with goes to the unobserved-error report.
    void Forget() { _state.reset(); }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;

        bool await_ready() const noexcept { return !state || state->IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            state->AddContinuation(detail::ResumeContinuation(handle));
        }
        T await_resume() {
            if (!state) {
                return DefaultResult();
            }
            return state->TakeResult();
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

    // The same task without its result.
    operator Task<void>() const;

    const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

private:
    static T DefaultResult() {
        if constexpr (std::is_default_constructible_v<T>) {
            return T{};
        } else {
            throw std::logic_error("An empty task has no result");
        }
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = detail::TaskPromise<void>;
    using value_type = void;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateBase> state) : _state(std::move(state)) {}

    static Task CompletedTask() { return {}; }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TryFail(std::move(error), false);
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceledException()));
    }

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // Rethrows the error of a failed task; std::logic_error while pending.
    void Result() const { Take(_state); }
    std::exception_ptr Exception() const { return _state ? _state->Error() : nullptr; }

    void Forget() { _state.reset(); }

    struct Awaiter {
        std::shared_ptr<detail::TaskStateBase> state;

        bool await_ready() const noexcept { return !state || state->IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            state->AddContinuation(detail::ResumeContinuation(handle));
        }
        void await_resume() { Take(state); }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

    const std::shared_ptr<detail::TaskStateBase>& State() const { return _state; }

private:
    static void Take(const std::shared_ptr<detail::TaskStateBase>& state) {
        if (!state) {
            return;
        }
        if (!state->IsDone()) {
            throw std::logic_error("The task has not finished yet");
        }
        state->RethrowIfFailed();
    }

    std::shared_ptr<detail::TaskStateBase> _state;
};

template <class T>
Task<T>::operator Task<void>() const {
    return Task<void>(std::static_pointer_cast<detail::TaskStateBase>(_state));
}

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    auto state = std::make_shared<TaskState<T>>();
    Attach(std::coroutine_handle<TaskPromise>::from_promise(*this), state);
    return Task<T>(std::move(state));
}

inline Task<void> detail::TaskPromise<void>::get_return_object() {
    auto state = std::make_shared<TaskState<void>>();
    Attach(std::coroutine_handle<TaskPromise>::from_promise(*this), state);
    return Task<void>(std::move(state));
}

}  // namespace engine::async
