/*
 * Decides a race between tasks by index. A task that has already ended settles it at once;
 * otherwise each task gets a continuation, and the first one to run settles the shared RaceState.
 * Later continuations find the race done, or its state gone, and return.
 */
#include "engine/async/WhenAny.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/TaskState.h"

namespace engine::async {

namespace {

// The result holds the contestants, and they hold it only weakly: dropping the result lets them go, and
// nothing forms a cycle.
class RaceState : public detail::TaskState<std::size_t> {
public:
    std::vector<Task<>> tasks;  // released when the race is decided
};

void Settle(detail::TaskState<std::size_t>& result, const Task<>& winner, std::size_t index) {
    if (std::exception_ptr error = winner.Exception()) {
        result.TryFail(error, false);
    } else {
        result.TrySetResult(index, false);
    }
}

}  // namespace

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    auto race = std::make_shared<RaceState>();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            Settle(*race, tasks[i], i);
            return Task<std::size_t>(std::move(race));
        }
    }
    // Moved only after the scan, so a race settled there never holds the tasks.
    race->tasks = std::move(tasks);
    std::shared_ptr<detail::SchedulerLink> link;
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) {
        link = scheduler->Link();
    }
    for (std::size_t i = 0; i < race->tasks.size(); ++i) {
        detail::Continuation continuation;
        continuation.link = link;
        continuation.run = [weak = std::weak_ptr<RaceState>(race), i] {
            std::shared_ptr<RaceState> held = weak.lock();
            if (!held || held->IsDone()) {
                return;
            }
            // This copy keeps the winner alive through the clear. The tasks are let go before
            // Settle, because settling may run the awaiters right here.
            Task<> winner = held->tasks[i];
            held->tasks.clear();
            Settle(*held, winner, i);
        };
        race->tasks[i].State()->AddContinuation(std::move(continuation));
    }
    return Task<std::size_t>(std::move(race));
}

}  // namespace engine::async
