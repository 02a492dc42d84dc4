#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/detail/Continuation.h"
#include "engine/async/detail/SchedulerLink.h"
#include "engine/async/detail/TaskStateBase.h"

namespace engine {
class AsyncOperation;
}

namespace engine::async {
class TaskScheduler;
template <class T>
class Task;
}  // namespace engine::async

namespace engine::async::detail {

// What every task coroutine's promise shares: eager start, the frame's registration with its world's
// scheduler (so a world that ends destroys its suspended frames), and the final step that publishes the
// outcome.
class PromiseBase {
public:
    PromiseBase() = default;
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) noexcept {
            PromiseBase::FinishFrame(handle.promise(), handle);
        }
        void await_resume() noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    // co_await on a scene load or unload waits until it is done.
    Task<void> await_transform(const std::shared_ptr<AsyncOperation>& operation);
    template <class A>
    requires(!std::same_as<std::remove_cvref_t<A>, std::shared_ptr<AsyncOperation>>) A &&
        await_transform(A&& awaitable)
    noexcept { return std::forward<A>(awaitable); }

    const std::shared_ptr<SchedulerLink>& Link() const { return _link; }

protected:
    // Called from get_return_object: keeps the outcome and registers the frame with the current world's
    // scheduler (none outside a world).
    void Attach(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state);
    TaskStateBase& State() const { return *_state; }

private:
    friend class engine::async::TaskScheduler;

    // Destroys the frame, then ends the task (its awaiters resume inside this call).
    static void FinishFrame(PromiseBase& promise, std::coroutine_handle<> handle) noexcept;

    std::shared_ptr<TaskStateBase> _state;
    std::shared_ptr<SchedulerLink> _link;
    std::exception_ptr _error;
    std::coroutine_handle<> _handle;
    TaskScheduler* _scheduler = nullptr;
    PromiseBase* _previous = nullptr;  // the scheduler's list of live frames
    PromiseBase* _next = nullptr;
};

// A continuation that resumes `handle` through the scheduler of the awaiting coroutine.
template <class P>
Continuation ResumeContinuation(std::coroutine_handle<P> handle) {
    Continuation continuation;
    continuation.resume = handle;
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        continuation.link = handle.promise().Link();
    }
    return continuation;
}

}  // namespace engine::async::detail
