/*
 * Counts a time down and raises its events, doing nothing while stopped.
 */
#include "game/Core/TimeScaleHandler.h"

#include "engine/core/Time.h"

void TimeScaleHandler::Update() {
    if (!_isWork) {
        return;
    }
    Update(engine::Time::unscaledDeltaTime());
}

void TimeScaleHandler::Update(float unscaledDeltaTime) {
    if (!_isWork) {
        return;
    }
    _currentRemainingTime -= unscaledDeltaTime;
    _timeChanged.Invoke(_currentRemainingTime);
    if (_currentRemainingTime <= 0.0f) {
        _currentRemainingTime = 0.0f;
        // Cleared before TimeEnded, so a listener can set a time and start again from inside the
        // event.
        _isWork = false;
        _timeEnded.Invoke();
    }
}
