#pragma once

namespace engine::async {
class TaskScheduler;
}

namespace engine::async::detail {

// Shared with everything that may later hand work to a scheduler; cleared when the scheduler is destroyed, so
// work for a world that is gone is dropped instead of run.
struct SchedulerLink {
    TaskScheduler* scheduler = nullptr;
};

}  // namespace engine::async::detail
