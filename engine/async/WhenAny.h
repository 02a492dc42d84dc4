#pragma once

#include <cstddef>
#include <vector>

#include "engine/async/Task.h"

namespace engine::async {

// Ends when the first of the tasks ends, with its index; fails (or is canceled) the way that task did. When
// some have already ended, the lowest such index wins at once. The others run on and are let go: a failure
// one of them ends with later goes to the unobserved-error report, and a frame wait that no one holds any
// more stops. Throws std::invalid_argument for no tasks.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <class... Ts>
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    return WhenAny(std::vector<Task<>>{Task<>(tasks)...});
}

}  // namespace engine::async
