#pragma once

#include <exception>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace engine::async {

// Ends when every task has ended. When some failed, it then fails the way the first of them in the list did
// (a cancellation counts as a failure); the other failures count as observed.
Task<> WhenAll(std::vector<Task<>> tasks);

// The results in the order of the tasks.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstError;
    for (const Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    co_return results;
}

template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

}  // namespace engine::async
