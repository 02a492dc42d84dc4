#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/TaskState.h"

namespace engine::async {

// A task that ends the way `task` does, or with an OperationCanceledException (at the next continuation
// point) when the token is cancelled first. The task itself runs on; a failure it ends with after the
// cancellation is not observed by this one. Use it to give a token to an await of something that takes none
// (a tween's task).
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
    if (task.IsCompleted() || !token.CanBeCanceled()) {
        return task;
    }
    if (token.IsCancellationRequested()) {
        return Task<T>::FromCanceled();
    }
    struct State : detail::TaskState<T> {
        Task<T> source;  // kept alive, so a frame wait behind it goes on
        CancellationRegistration registration;
    };
    auto state = std::make_shared<State>();
    state->source = task;
    std::weak_ptr<State> weak = state;
    state->registration = token.Register([weak] {
        if (auto held = weak.lock()) {
            held->TryCancel(true);
        }
    });
    detail::Continuation continuation;
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) {
        continuation.link = scheduler->Link();
    }
    continuation.run = [weak] {
        std::shared_ptr<State> held = weak.lock();
        if (!held || held->IsDone()) {
            return;
        }
        Task<T> source = std::move(held->source);
        held->registration.Dispose();
        if (std::exception_ptr error = source.Exception()) {
            held->TryFail(error, false);
        } else if constexpr (std::is_void_v<T>) {
            held->TrySetResult(false);
        } else {
            held->TrySetResult(source.Result(), false);
        }
    };
    task.State()->AddContinuation(std::move(continuation));
    return Task<T>(std::move(state));
}

}  // namespace engine::async
