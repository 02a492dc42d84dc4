#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/detail/SchedulerLink.h"

namespace engine::async::detail {

// Work to run when a task ends: resuming an awaiting coroutine, or a combinator's callback.
struct Continuation {
    // A coroutine to resume is kept as its handle (no callable to build, move and call); `run` is used
    // otherwise.
    std::coroutine_handle<> resume;
    std::function<void()> run;
    // The scheduler of the waiting side; null when it was made outside any world (then it always runs
    // inline).
    std::shared_ptr<SchedulerLink> link;

    void operator()() const {
        if (resume) {
            resume.resume();
        } else {
            run();
        }
    }
};

}  // namespace engine::async::detail
