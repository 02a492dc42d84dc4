#include "engine/async/TaskScheduler.h"

#include <exception>
#include <utility>

#include "engine/async/UnobservedErrors.h"
#include "engine/async/detail/PromiseBase.h"
#include "engine/async/detail/TaskState.h"
#include "engine/core/World.h"

namespace engine::async {

TaskScheduler::TaskScheduler(World& world) : _world(world), _link(std::make_shared<detail::SchedulerLink>()) {
    _link->scheduler = this;
    _world.AddPhaseHandler(FramePhase::TaskContinuations, [this] { RunContinuations(); });
}

TaskScheduler::~TaskScheduler() {
    _accepting = false;
    // Abandoning the pending waits drops their continuations, which breaks the reference cycles of
    // combinators.
    std::vector<Wait> waits = std::move(_waits);
    _waits.clear();
    for (Wait& wait : waits) {
        if (auto state = wait.state.lock()) {
            state->Abandon();
        }
    }
    waits.clear();
    _posted.clear();
    while (_frames != nullptr) {
        _frames->_handle.destroy();  // unregisters itself
    }
    _posted.clear();
    _waits.clear();
    _link->scheduler = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    return World::Current().Extension<TaskScheduler>();
}

TaskScheduler* TaskScheduler::TryCurrent() {
    World* world = World::TryCurrent();
    return world != nullptr ? &world->Extension<TaskScheduler>() : nullptr;
}

Task<> TaskScheduler::AddWait(std::function<bool()> isDue, const CancellationToken& token) {
    if (token.IsCancellationRequested() || !_accepting) {
        return Task<>::FromCanceled();
    }
    auto state = std::make_shared<detail::TaskState<void>>();
    Wait wait;
    wait.state = state;
    wait.isDue = std::move(isDue);
    wait.startFrame = CurrentFrame();
    wait.registration = token.Register([weak = std::weak_ptr<detail::TaskStateBase>(state)] {
        if (auto s = weak.lock()) {
            s->TryCancel(true);
        }
    });
    _waits.push_back(std::move(wait));
    return Task<>(std::move(state));
}

void TaskScheduler::Post(std::function<void()> action) {
    if (_accepting && action) {
        _posted.push_back(std::move(action));
    }
}

void TaskScheduler::RunContinuations() {
    RunPosted();

    std::vector<Wait> waits = std::move(_waits);
    _waits.clear();
    std::vector<Wait> kept;
    kept.reserve(waits.size());
    const int frame = CurrentFrame();
    for (Wait& wait : waits) {
        std::shared_ptr<detail::TaskStateBase> state = wait.state.lock();
        if (!state || state->IsDone()) {
            continue;  // no one holds the task any more, or it was cancelled
        }
        if (wait.startFrame == frame) {
            kept.push_back(std::move(wait));
            continue;
        }
        bool due = false;
        try {
            due = wait.isDue();
        } catch (...) {
            Wait finished = std::move(wait);
            state->TryFail(std::current_exception(), false);
            continue;
        }
        if (due) {
            Wait finished = std::move(wait);
            state->TrySucceed(false);
        } else {
            kept.push_back(std::move(wait));
        }
    }
    // Waits begun during this run go after the older ones.
    for (Wait& wait : _waits) {
        kept.push_back(std::move(wait));
    }
    _waits = std::move(kept);

    RunPosted();
}

void TaskScheduler::RunPosted() {
    while (!_posted.empty() && _accepting) {
        std::function<void()> action = std::move(_posted.front());
        _posted.pop_front();
        try {
            action();
        } catch (...) {
            ReportUnobservedError(std::current_exception());
        }
    }
}

int TaskScheduler::CurrentFrame() const {
    return _world.GetClock().frameCount();
}

void TaskScheduler::RegisterFrame(detail::PromiseBase& promise) {
    promise._previous = nullptr;
    promise._next = _frames;
    if (_frames != nullptr) {
        _frames->_previous = &promise;
    }
    _frames = &promise;
    ++_liveFrames;
}

void TaskScheduler::UnregisterFrame(detail::PromiseBase& promise) {
    if (promise._previous != nullptr) {
        promise._previous->_next = promise._next;
    } else {
        _frames = promise._next;
    }
    if (promise._next != nullptr) {
        promise._next->_previous = promise._previous;
    }
    promise._previous = nullptr;
    promise._next = nullptr;
    promise._scheduler = nullptr;
    --_liveFrames;
}

}  // namespace engine::async
