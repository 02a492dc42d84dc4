#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/detail/SchedulerLink.h"

namespace engine {
class World;
}

namespace engine::async {

class FrameLoop;
class FrameResume;

namespace detail {
class PromiseBase;
class TaskStateBase;
}  // namespace detail

// Runs a world's task continuations: one per world, built on first use (World::Extension), resuming suspended
// tasks only inside the frame's TaskContinuations phase (after Update, before Tweens).
//
// In that phase, in this order:
//  1. the continuations woken since the last run (a completion source set, a cancellation), in the order
//     they were woken (CancellationTokenSource::CancelNow, used when an object is destroyed, resumes its
//     waiters inside the call instead);
//  2. the frame waits (next frame, frame counts, delays, wait-until/while, scene operations, coroutines
//     awaiting a FrameResume, and FrameLoop steps), in the order they began; each one that is due resumes its
//     waiter at once. A wait is first checked on the frame after the one it began in, so a delay never counts
//     the frame it started in;
//  3. continuations woken during 1 and 2, until none is left.
// A coroutine resumed here that ends resumes its own awaiters inside the same run. Everything is
// single-threaded and depends only on the frame sequence, so a headless run is repeatable.
//
// When the world ends, the scheduler destroys every frame still suspended (without resuming it) and drops the
// pending waits; work handed over for it afterwards is dropped. A world must not be ended from inside one of
// its own tasks.
class TaskScheduler {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The current world's scheduler; throws std::logic_error when there is no world.
    static TaskScheduler& Current();
    // nullptr when there is no world.
    static TaskScheduler* TryCurrent();

    World& world() const { return _world; }

    // A task that ends with success at the first run, from the next frame on, at which isDue() returns true
    // (an error thrown by isDue faults it), or with cancellation when the token is cancelled.
    Task<> AddWait(std::function<bool()> isDue, const CancellationToken& token = {});
    // The same as AddWait with a condition that is due once it has been checked `frames` times (at least
    // once), kept without a callable, so it costs no allocation for the condition and no call a frame.
    Task<> AddFrameWait(int frames, const CancellationToken& token = {});
    // The same as AddWait with a condition that adds the frame's delta time (game or real) to a sum starting
    // at 0 each time it is checked and is due once sum + tolerance >= seconds.
    Task<> AddTimeWait(double seconds, double tolerance, bool realTime, const CancellationToken& token = {});
    // Runs the action at the next task-continuation point (in the current run when called from inside one).
    // Errors it throws go to the unobserved-error report.
    void Post(std::function<void()> action);

    // False once the scheduler has begun to end.
    bool IsAccepting() const { return _accepting; }
    // Coroutine frames alive (suspended ones, and the ones running now).
    std::size_t LiveTaskCount() const { return _liveFrames; }
    std::size_t PendingWaitCount() const { return _waits.size(); }

    // The TaskContinuations phase (the world calls it).
    void RunContinuations();

    const std::shared_ptr<detail::SchedulerLink>& Link() const { return _link; }

private:
    friend class detail::PromiseBase;
    friend class FrameLoop;
    friend class FrameResume;

    enum class WaitKind : unsigned char { Condition, Frames, GameTime, RealTime, Resume, Loop };

    // What only a task's wait needs (its outcome, condition, cancellation and clock). Kept apart from the
    // list, in a store with stable places, so the waits themselves are small plain values that the frame's
    // run moves around for nothing.
    struct WaitTask {
        std::weak_ptr<detail::TaskStateBase> state;
        detail::TaskStateBase* rawState = nullptr;  // read only while `state` has not expired
        std::function<bool()> isDue;                // Condition only
        CancellationRegistration registration;
        double elapsed = 0.0;  // time waits
        double duration = 0.0;
        double tolerance = 0.0;
    };

    static constexpr std::uint32_t kNoTask = ~std::uint32_t{0};

    struct Wait {
        FrameResume* resume = nullptr;  // Resume only; null once it has been let go
        FrameLoop* loop = nullptr;      // Loop only; null once it has been let go
        std::uint32_t task = kNoTask;   // the others: their place in `_tasks`
        int framesLeft = 0;             // frame waits
        int startFrame = 0;
        WaitKind kind = WaitKind::Condition;
    };

    Task<> Enqueue(WaitKind kind, int framesLeft, WaitTask task, const CancellationToken& token);
    // Empties a task's wait (its registration ends, its condition is dropped) and frees its place.
    void ReleaseTask(std::uint32_t index);
    // A coroutine waits on its own for waiter's frame count (FrameResume), among the frame waits.
    void AddResume(FrameResume& waiter);
    // Lets go of a waiter that will not be resumed from here (cancelled, or its frame destroyed).
    void DropResume(const FrameResume& waiter);
    // A loop's next step, among the frame waits.
    void AddLoop(FrameLoop& loop);
    // Lets go of a stopped loop.
    void DropLoop(const FrameLoop& loop);
    // One check of a wait on the current frame; may throw (the condition's error).
    bool IsDue(Wait& wait, WaitTask& task) const;

    void RegisterFrame(detail::PromiseBase& promise);
    void UnregisterFrame(detail::PromiseBase& promise);
    void RunPosted();
    int CurrentFrame() const;

    World& _world;
    std::shared_ptr<detail::SchedulerLink> _link;
    std::deque<std::function<void()>> _posted;
    std::vector<Wait> _waits;
    std::vector<Wait> _checking;  // the waits of the current run; kept between runs to reuse its storage
    std::deque<WaitTask> _tasks;  // a deque: a condition running from here may add waits
    std::vector<std::uint32_t> _freeTasks;
    detail::PromiseBase* _frames = nullptr;  // newest first
    std::size_t _liveFrames = 0;
    bool _accepting = true;
};

}  // namespace engine::async
