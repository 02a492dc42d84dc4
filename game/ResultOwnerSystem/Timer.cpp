/*
 * Runs the countdown as one repeated pass, called directly the first time and by the frame loop
 * afterwards, with _running allowing one countdown at a time and _canceled barring a new start.
 */
#include "game/ResultOwnerSystem/Timer.h"

#include "engine/core/Time.h"

namespace ResultOwnerSystem {

Timer::Timer(float cooldown) : _cooldown(cooldown) {}

Timer::~Timer() {
    Cancel();
}

void Timer::Activate() {
    _isActive = true;
    _estimateChanged.Invoke(_currentCooldown);
    if (!_running && !_canceled) {
        // Set before the first pass, so a handler that calls Activate from inside it does not
        // start a second loop.
        _running = true;
        if (Tick()) {
            _running = _loop.Start([this] { return Tick(); });
        }
    }
}

void Timer::StartTimer() {
    _isWorked = true;
    _timeStarted.Invoke();
}

void Timer::SetCooldown(float cooldown) {
    _cooldown = cooldown;
    _estimateChanged.Invoke(_currentCooldown);
}

void Timer::Cancel() {
    _isActive = false;
    _canceled = true;
    _running = false;
    _loop.Stop();
}

bool Timer::Tick() {
    if (!_isActive || _canceled) {
        _running = false;
        return false;
    }
    if (_isWorked) {
        if (_currentCooldown <= 0.0f) {
            _isWorked = false;
            _timeEnded.Invoke();
        } else {
            _currentCooldown -= engine::Time::deltaTime();
        }
    }
    _estimateChanged.Invoke(_currentCooldown);
    // Checked again because a handler raised above may have cancelled the timer during this pass.
    if (_canceled) {
        _running = false;
        return false;
    }
    return true;
}

}  // namespace ResultOwnerSystem
