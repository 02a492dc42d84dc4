/*
 * Adds to PromiseBase the way a task coroutine returns, with a value or without.
 */
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/async/detail/PromiseBase.h"
#include "engine/async/detail/TaskState.h"

namespace engine::async {
template <class T>
class Task;
}

namespace engine::async::detail {

template <class T>
class TaskPromise : public PromiseBase {
public:
    Task<T> get_return_object();
    // Only stores the value: the task stays pending until FinishFrame calls TrySucceed.
    void return_value(T value) { static_cast<TaskState<T>&>(State()).SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace engine::async::detail
