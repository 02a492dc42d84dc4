#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace ResultOwnerSystem {

// A die's countdown in game time. While active, once a frame: when advancing and out of time it stops
// advancing and raises TimeEnded, otherwise the seconds left drop by the frame's game time; then
// EstimateChanged is raised with the seconds left (also while not advancing). So the run-out comes on the
// frame after the seconds left reached zero.
class Timer {
public:
    explicit Timer(float cooldown);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts the countdown task (one at a time).
    void Activate();
    // The task ends on the next frame.
    void Deactivate() { _isActive = false; }
    // Seconds left = Cooldown.
    void Restart() { _currentCooldown = _cooldown; }
    void StartTimer();
    void StopTimer() { _isWorked = false; }
    // The new interval counts from the next Restart; EstimateChanged is raised with the seconds left.
    void SetCooldown(float cooldown);
    // Ends the countdown task for good, inside this call (its holder is going).
    void Cancel();

    float Cooldown() const { return _cooldown; }
    float CurrentCooldown() const { return _currentCooldown; }
    bool IsActive() const { return _isActive; }
    bool IsWorked() const { return _isWorked; }

    engine::Event<float>& EstimateChanged() { return _estimateChanged; }
    engine::Event<>& TimeEnded() { return _timeEnded; }
    engine::Event<>& TimeStarted() { return _timeStarted; }

private:
    engine::async::Task<> Countdown();

    float _cooldown = 0.1f;
    float _currentCooldown = 0.0f;
    bool _isActive = false;
    bool _isWorked = false;
    bool _running = false;
    engine::async::CancellationTokenSource _cancellationTokenSource;
    engine::Event<float> _estimateChanged;
    engine::Event<> _timeEnded;
    engine::Event<> _timeStarted;
};

}  // namespace ResultOwnerSystem
