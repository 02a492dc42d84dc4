#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/core/Event.h"

namespace ResultOwnerSystem {

// A die's countdown in game time. While active, once a frame: when advancing and out of time it stops
// advancing and raises TimeEnded, otherwise the seconds left drop by the frame's game time; then
// EstimateChanged is raised with the seconds left (also while not advancing). So the run-out comes on the
// frame after the seconds left reached zero. The first pass runs inside Activate, the later ones at the
// frame's task continuations (a FrameLoop, in the place a coroutine waiting a frame at a time would take);
// the first pass that finds the timer inactive ends the countdown.
class Timer {
public:
    explicit Timer(float cooldown);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts the countdown (one at a time).
    void Activate();
    // The countdown ends on the next frame.
    void Deactivate() { _isActive = false; }
    // Seconds left = Cooldown.
    void Restart() { _currentCooldown = _cooldown; }
    void StartTimer();
    void StopTimer() { _isWorked = false; }
    // The new interval counts from the next Restart; EstimateChanged is raised with the seconds left.
    void SetCooldown(float cooldown);
    // Ends the countdown for good, inside this call (its holder is going): Activate starts none again.
    void Cancel();

    float Cooldown() const { return _cooldown; }
    float CurrentCooldown() const { return _currentCooldown; }
    bool IsActive() const { return _isActive; }
    bool IsWorked() const { return _isWorked; }
    // The countdown runs (it has not yet found the timer inactive, nor been cancelled).
    bool IsCounting() const { return _running; }

    engine::Event<float>& EstimateChanged() { return _estimateChanged; }
    engine::Event<>& TimeEnded() { return _timeEnded; }
    engine::Event<>& TimeStarted() { return _timeStarted; }

private:
    // One pass of the countdown; false once it has ended.
    bool Tick();

    float _cooldown = 0.1f;
    float _currentCooldown = 0.0f;
    bool _isActive = false;
    bool _isWorked = false;
    bool _running = false;
    bool _canceled = false;
    engine::Event<float> _estimateChanged;
    engine::Event<> _timeEnded;
    engine::Event<> _timeStarted;
    engine::async::FrameLoop _loop;  // last: stopped before the events go
};

}  // namespace ResultOwnerSystem
