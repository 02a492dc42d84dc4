#pragma once

#include "engine/core/Event.h"

// A countdown in real (unscaled) time that its owner drives: the owner calls Update once per frame, since the
// handler has no frame call of its own. A game-scene service.
class TimeScaleHandler {
public:
    void SetTime(float seconds) { _currentRemainingTime = seconds; }
    void Start() { _isWork = true; }
    // Keeps the seconds left.
    void Stop() { _isWork = false; }

    // While counting: takes the frame's real time off, raises TimeChanged with the seconds left, and at 0 or
    // below stops at exactly 0 and raises TimeEnded once.
    void Update();
    // The same with an explicit real frame time.
    void Update(float unscaledDeltaTime);

    bool IsWork() const { return _isWork; }
    float CurrentRemainingTime() const { return _currentRemainingTime; }
    engine::Event<float>& TimeChanged() { return _timeChanged; }
    engine::Event<>& TimeEnded() { return _timeEnded; }

private:
    bool _isWork = false;
    float _currentRemainingTime = 0.0f;
    engine::Event<float> _timeChanged;
    engine::Event<> _timeEnded;
};
