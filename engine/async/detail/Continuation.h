#pragma once

#include <functional>
#include <memory>

#include "engine/async/detail/SchedulerLink.h"

namespace engine::async::detail {

// Work to run when a task ends: resuming an awaiting coroutine, or a combinator's callback.
struct Continuation {
    std::function<void()> run;
    // The scheduler of the waiting side; null when it was made outside any world (then it always runs
    // inline).
    std::shared_ptr<SchedulerLink> link;
};

}  // namespace engine::async::detail
