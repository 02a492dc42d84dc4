/*
 * Runs a world's suspended work once a frame: the phase handler set in the constructor calls
 * RunContinuations, which drains the posted actions, walks the pending waits, then drains the
 * posted actions again. Each wait is a small record in `_waits`. One that ends a task also owns a
 * slot in `_tasks`, found by index and recycled through `_freeTasks`; resume and loop waits hold a
 * raw pointer instead, which DropResume or DropLoop must clear before its object goes. Coroutine
 * frames sit in a separate linked list, so that the destructor can destroy those still alive.
 */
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
    // Comes first, so that code run by the teardown below gets canceled tasks from Enqueue and its
    // posted actions are dropped.
    _accepting = false;
    // Abandoning the pending waits drops their continuations, which breaks the reference cycles of
    // combinators.
    std::vector<Wait> waits = std::move(_waits);
    _waits.clear();
    for (Wait& wait : waits) {
        // Loops are not owned here, so a queued one is only told that it is no longer in the list.
        if (wait.loop != nullptr) {
            wait.loop->_queued = false;
            continue;
        }
        // Resume waits have no slot in `_tasks`.
        if (wait.task == kNoTask) {
            continue;
        }
        if (auto state = _tasks[wait.task].state.lock()) {
            state->Abandon();
        }
    }
    waits.clear();
    // Goes over free slots too, which puts their indices in `_freeTasks` twice. Nothing takes an
    // index from there any more, as Enqueue turns waits away, and the list is cleared below.
    for (std::uint32_t i = 0; i < _tasks.size(); ++i) {
        ReleaseTask(i);
    }
    _posted.clear();
    // Ends because each destroyed frame leaves the list through UnregisterFrame, which moves
    // `_frames` on to the next one.
    while (_frames != nullptr) {
        _frames->_handle.destroy();  // unregisters itself
    }
    _posted.clear();
    _waits.clear();
    _checking.clear();
    _tasks.clear();
    _freeTasks.clear();
    // Cleared last, so the link still leads here while the frames above are being destroyed.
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
    WaitTask task;
    task.isDue = std::move(isDue);
    return Enqueue(WaitKind::Condition, 0, std::move(task), token);
}

Task<> TaskScheduler::AddFrameWait(int frames, const CancellationToken& token) {
    return Enqueue(WaitKind::Frames, frames, WaitTask{}, token);
}

Task<> TaskScheduler::AddTimeWait(double seconds, double tolerance, bool realTime,
                                  const CancellationToken& token) {
    WaitTask task;
    task.duration = seconds;
    task.tolerance = tolerance;
    return Enqueue(realTime ? WaitKind::RealTime : WaitKind::GameTime, 0, std::move(task), token);
}

// The slot and the token's callback hold the state only weakly. The returned task is what keeps it
// alive, and once its last handle is gone the next run frees the slot.
Task<> TaskScheduler::Enqueue(WaitKind kind, int framesLeft, WaitTask task, const CancellationToken& token) {
    if (token.IsCancellationRequested() || !_accepting) {
        return Task<>::FromCanceled();
    }
    auto state = std::make_shared<detail::TaskState<void>>();
    task.state = state;
    task.rawState = state.get();
    task.registration = token.Register([weak = std::weak_ptr<detail::TaskStateBase>(state)] {
        if (auto s = weak.lock()) {
            s->TryCancel(true);
        }
    });
    Wait wait;
    wait.framesLeft = framesLeft;
    wait.startFrame = CurrentFrame();
    wait.kind = kind;
    // Reuses the slot freed last, or else appends one: with three slots in use and none free, the
    // new index is 3. Appending to a deque leaves references to its elements valid, which
    // RunContinuations relies on.
    if (_freeTasks.empty()) {
        wait.task = static_cast<std::uint32_t>(_tasks.size());
        _tasks.push_back(std::move(task));
    } else {
        wait.task = _freeTasks.back();
        _freeTasks.pop_back();
        _tasks[wait.task] = std::move(task);
    }
    _waits.push_back(wait);
    return Task<>(std::move(state));
}

void TaskScheduler::ReleaseTask(std::uint32_t index) {
    // In the order a wait's members used to be destroyed: the registration, the condition, the state.
    WaitTask& task = _tasks[index];
    task.registration.Dispose();
    task.isDue = nullptr;
    task.rawState = nullptr;
    task.state.reset();
    task.elapsed = task.duration = task.tolerance = 0.0;
    // An index may be freed only once per wait, or two later waits would share the slot.
    _freeTasks.push_back(index);
}

// Keeps the waiter's address, so the waiter must stay in place until it is resumed or dropped.
void TaskScheduler::AddResume(FrameResume& waiter) {
    Wait wait;
    wait.resume = &waiter;
    wait.framesLeft = waiter._frames;
    wait.startFrame = CurrentFrame();
    wait.kind = WaitKind::Resume;
    _waits.push_back(wait);
}

void TaskScheduler::DropResume(const FrameResume& waiter) {
    // Rare (a cancellation): a search of the pending waits, the ones being checked included.
    for (std::vector<Wait>* waits : {&_waits, &_checking}) {
        for (Wait& wait : *waits) {
            if (wait.resume == &waiter) {
                // Cleared rather than erased, because RunContinuations may be walking `_checking`
                // by index; it skips null entries.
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
    _waits.push_back(wait);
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

bool TaskScheduler::IsDue(Wait& wait, WaitTask& task) const {
    switch (wait.kind) {
        case WaitKind::Frames:
            // Three frames begun on frame 10 count down to 2, 1 and 0 on frames 11, 12 and 13, so
            // the wait is due on 13. A count of 0 or less is due at its first check.
            return --wait.framesLeft <= 0;
        case WaitKind::GameTime:
            task.elapsed += _world.GetClock().deltaTime();
            // With frames of 0.02 s, a wait of 0.05 s sums to 0.02, 0.04 and 0.06, and is due at
            // the third check.
            return task.elapsed + task.tolerance >= task.duration;
        case WaitKind::RealTime:
            task.elapsed += _world.GetClock().unscaledDeltaTime();
            return task.elapsed + task.tolerance >= task.duration;
        case WaitKind::Condition:
        case WaitKind::Resume:
        case WaitKind::Loop:
            break;
    }
    // Reached for conditions only: RunContinuations handles resume and loop waits itself and never
    // passes them here.
    return task.isDue();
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
    // Waits that stay are moved down over those that ended, keeping their order. If A of A, B, C
    // ends, B goes to place 0, C to place 1, and the erase below cuts the list to two.
    std::size_t kept = 0;
    const int frame = CurrentFrame();
    for (std::size_t i = 0; i < _checking.size(); ++i) {
        // This reference holds while other code runs from here, since new waits go to `_waits` and
        // the Drop methods only null entries of `_checking`.
        Wait& wait = _checking[i];
        if (wait.kind == WaitKind::Resume) {
            FrameResume* waiter = wait.resume;
            if (waiter == nullptr) {
                continue;  // cancelled
            }
            // A wait begun on this frame is kept with its count untouched.
            if (wait.startFrame != frame && --wait.framesLeft <= 0) {
                // Let go before resuming, as the coroutine may run on and destroy the waiter.
                wait.resume = nullptr;
                waiter->ResumeDue();
            } else {
                if (kept != i) {
                    _checking[kept] = wait;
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
                // Cleared before the step, which may queue the loop again; that new entry lands in
                // `_waits` and is first checked next frame.
                wait.loop = nullptr;
                loop->RunStep();
            } else {
                if (kept != i) {
                    _checking[kept] = wait;
                }
                ++kept;
            }
            continue;
        }
        const std::uint32_t index = wait.task;
        WaitTask& task = _tasks[index];  // stays in place while code run from here adds waits
        // The expiry test must come first, since `rawState` may dangle once no one holds the
        // state.
        if (task.state.expired() || task.rawState->IsDone()) {
            ReleaseTask(index);
            continue;  // no one holds the task any more, or it was cancelled
        }
        // Held from here only for a condition (its code may drop the last handle) or a wait that ends, so
        // an idle frame or time wait costs no reference counting.
        std::shared_ptr<detail::TaskStateBase> state;
        if (wait.kind == WaitKind::Condition) {
            state = task.state.lock();
        }
        bool due = false;
        if (wait.startFrame != frame) {
            try {
                due = IsDue(wait, task);
            } catch (...) {
                if (!state) {
                    state = task.state.lock();
                }
                state->TryFail(std::current_exception(), false);
                ReleaseTask(index);
                continue;
            }
        }
        if (due) {
            if (!state) {
                // Not null here: the state had not expired above, and no condition has run since,
                // because a condition's state is locked before its check.
                state = task.state.lock();
            }
            state->TrySucceed(false);
            // Freed only after the waiters have run, so waits they add cannot take this slot while
            // it is still in use.
            ReleaseTask(index);
        } else {
            if (kept != i) {
                _checking[kept] = wait;
            }
            ++kept;
        }
    }
    _checking.erase(_checking.begin() + static_cast<std::ptrdiff_t>(kept), _checking.end());
    // Waits begun during this run go after the older ones.
    _checking.insert(_checking.end(), _waits.begin(), _waits.end());
    _waits.clear();
    std::swap(_waits, _checking);

    RunPosted();
}

void TaskScheduler::RunPosted() {
    while (!_posted.empty() && _accepting) {
        // Taken off the queue before the call, so a throwing action is not run again and actions
        // it posts queue up behind the rest, to run in this same loop.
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

// Call it once per registered frame. With both links already null, a second call would take the
// promise for the head, set `_frames` to null and lose the whole list.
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
