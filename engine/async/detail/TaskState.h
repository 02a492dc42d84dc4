#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/detail/TaskStateBase.h"

namespace engine::async::detail {

// The outcome of a task with a result of type T.
template <class T>
class TaskState : public TaskStateBase {
public:
    void SetValue(T value) { _value.emplace(std::move(value)); }

    bool TrySetResult(T value, bool post) {
        if (IsDone()) {
            return false;
        }
        _value.emplace(std::move(value));
        return TrySucceed(post);
    }

    // Copies the result out (moves it when T cannot be copied); rethrows a failure.
    T TakeResult() {
        if (!IsDone()) {
            throw std::logic_error("The task has not finished yet");
        }
        RethrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_value;
        } else {
            return std::move(*_value);
        }
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult(bool post) { return TrySucceed(post); }

    void TakeResult() {
        if (!IsDone()) {
            throw std::logic_error("The task has not finished yet");
        }
        RethrowIfFailed();
    }
};

}  // namespace engine::async::detail
