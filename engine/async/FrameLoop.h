#pragma once

#include <functional>

namespace engine::async {

class TaskScheduler;

// A step run once a frame by the current world's scheduler, with no coroutine and no task: the cheap form of
// a coroutine that loops `if (!step()) break; co_await AwaitNextFrame();`. The step runs at each task
// continuation point from the frame after Start on, in exactly the place that coroutine's resumption takes
// among the frame waits: behind the waits begun before its previous call ended (or before Start). It runs
// until it returns false or Stop is called (also from inside the step: then it is not called again).
// An error the step throws stops the loop and goes to the unobserved-error report. When the world ends the
// loop just stops. It must not be destroyed or restarted from inside its own step.
class FrameLoop {
public:
    FrameLoop() = default;
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Stops a running loop, then queues the step with the current world's scheduler. Returns false (nothing
    // queued) when that scheduler is ending; throws std::logic_error when there is no world, and when called
    // from inside the step.
    bool Start(std::function<bool()> step);
    void Stop();
    // The step will be called again.
    bool IsRunning() const { return _queued; }

private:
    friend class TaskScheduler;

    // Called by the scheduler, which has already let go of it.
    void RunStep();

    std::function<bool()> _step;
    TaskScheduler* _scheduler = nullptr;
    bool _queued = false;
    bool _inStep = false;
    bool _stopped = false;  // Stop was called during the step
};

}  // namespace engine::async
