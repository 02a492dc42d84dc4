#include "engine/async/TaskScheduler.h"

#include <exception>
#include <utility>

#include "engine/async/FrameLoop.h"
#include "engine/async/FrameResume.h"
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
        if (wait.loop != nullptr) {
            wait.loop->_queued = false;
            continue;
        }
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
    _checking.clear();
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
    Wait wait;
    wait.isDue = std::move(isDue);
    wait.kind = WaitKind::Condition;
    return Enqueue(std::move(wait), token);
}

Task<> TaskScheduler::AddFrameWait(int frames, const CancellationToken& token) {
    Wait wait;
    wait.framesLeft = frames;
    wait.kind = WaitKind::Frames;
    return Enqueue(std::move(wait), token);
}

Task<> TaskScheduler::AddTimeWait(double seconds, double tolerance, bool realTime,
                                  const CancellationToken& token) {
    Wait wait;
    wait.duration = seconds;
    wait.tolerance = tolerance;
    wait.kind = realTime ? WaitKind::RealTime : WaitKind::GameTime;
    return Enqueue(std::move(wait), token);
}

Task<> TaskScheduler::Enqueue(Wait wait, const CancellationToken& token) {
    if (token.IsCancellationRequested() || !_accepting) {
        return Task<>::FromCanceled();
    }
    auto state = std::make_shared<detail::TaskState<void>>();
    wait.state = state;
    wait.rawState = state.get();
    wait.startFrame = CurrentFrame();
    wait.registration = token.Register([weak = std::weak_ptr<detail::TaskStateBase>(state)] {
        if (auto s = weak.lock()) {
            s->TryCancel(true);
        }
    });
    _waits.push_back(std::move(wait));
    return Task<>(std::move(state));
}

void TaskScheduler::AddResume(FrameResume& waiter) {
    Wait wait;
    wait.resume = &waiter;
    wait.framesLeft = waiter._frames;
    wait.startFrame = CurrentFrame();
    wait.kind = WaitKind::Resume;
    _waits.push_back(std::move(wait));
}

void TaskScheduler::DropResume(const FrameResume& waiter) {
    // Rare (a cancellation): a search of the pending waits, the ones being checked included.
    for (std::vector<Wait>* waits : {&_waits, &_checking}) {
        for (Wait& wait : *waits) {
            if (wait.resume == &waiter) {
                wait.resume = nullptr;
            }
        }
    }
}

void TaskScheduler::AddLoop(FrameLoop& loop) {
    Wait wait;
    wait.loop = &loop;
    wait.startFrame = CurrentFrame();
    wait.kind = WaitKind::Loop;
    _waits.push_back(std::move(wait));
}

void TaskScheduler::DropLoop(const FrameLoop& loop) {
    // Rare (a loop stopped while queued): the ones being checked are only let go, as the run walks them by
    // index; the others leave the list, so the pending count drops at once.
    for (Wait& wait : _checking) {
        if (wait.loop == &loop) {
            wait.loop = nullptr;
        }
    }
    std::erase_if(_waits, [&loop](const Wait& wait) { return wait.loop == &loop; });
}

bool TaskScheduler::IsDue(Wait& wait) const {
    switch (wait.kind) {
        case WaitKind::Frames:
            return --wait.framesLeft <= 0;
        case WaitKind::GameTime:
            wait.elapsed += _world.GetClock().deltaTime();
            return wait.elapsed + wait.tolerance >= wait.duration;
        case WaitKind::RealTime:
            wait.elapsed += _world.GetClock().unscaledDeltaTime();
            return wait.elapsed + wait.tolerance >= wait.duration;
        case WaitKind::Condition:
        case WaitKind::Resume:
        case WaitKind::Loop:
            break;
    }
    return wait.isDue();
}

void TaskScheduler::Post(std::function<void()> action) {
    if (_accepting && action) {
        _posted.push_back(std::move(action));
    }
}

void TaskScheduler::RunContinuations() {
    RunPosted();

    // The waits are checked from `_checking` while new ones go to `_waits`; both keep their storage from
    // frame to frame, so a steady run allocates nothing here.
    std::swap(_waits, _checking);
    std::size_t kept = 0;
    const int frame = CurrentFrame();
    for (std::size_t i = 0; i < _checking.size(); ++i) {
        Wait& wait = _checking[i];
        if (wait.kind == WaitKind::Resume) {
            FrameResume* waiter = wait.resume;
            if (waiter == nullptr) {
                continue;  // cancelled
            }
            if (wait.startFrame != frame && --wait.framesLeft <= 0) {
                wait.resume = nullptr;
                waiter->ResumeDue();
            } else {
                if (kept != i) {
                    _checking[kept] = std::move(wait);
                }
                ++kept;
            }
            continue;
        }
        if (wait.kind == WaitKind::Loop) {
            FrameLoop* loop = wait.loop;
            if (loop == nullptr) {
                continue;  // stopped
            }
            if (wait.startFrame != frame) {
                wait.loop = nullptr;
                loop->RunStep();
            } else {
                if (kept != i) {
                    _checking[kept] = std::move(wait);
                }
                ++kept;
            }
            continue;
        }
        if (wait.state.expired() || wait.rawState->IsDone()) {
            continue;  // no one holds the task any more, or it was cancelled
        }
        // Held from here only for a condition (its code may drop the last handle) or a wait that ends, so
        // an idle frame or time wait costs no reference counting.
        std::shared_ptr<detail::TaskStateBase> state;
        if (wait.kind == WaitKind::Condition) {
            state = wait.state.lock();
        }
        bool due = false;
        if (wait.startFrame != frame) {
            try {
                due = IsDue(wait);
            } catch (...) {
                if (!state) {
                    state = wait.state.lock();
                }
                Wait finished = std::move(wait);
                state->TryFail(std::current_exception(), false);
                continue;
            }
        }
        if (due) {
            if (!state) {
                state = wait.state.lock();
            }
            Wait finished = std::move(wait);
            state->TrySucceed(false);
        } else {
            if (kept != i) {
                _checking[kept] = std::move(wait);
            }
            ++kept;
        }
    }
    _checking.erase(_checking.begin() + static_cast<std::ptrdiff_t>(kept), _checking.end());
    // Waits begun during this run go after the older ones.
    for (Wait& wait : _waits) {
        _checking.push_back(std::move(wait));
    }
    _waits.clear();
    std::swap(_waits, _checking);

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
