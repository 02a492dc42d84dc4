#include "engine/core/Clock.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Weight of the newest frame in smoothDeltaTime.
constexpr float kSmoothing = 0.2f;
}  // namespace

void Clock::SetTimeScale(float value) {
    _timeScale = (value > 0.0f && std::isfinite(value)) ? value : 0.0f;
}

void Clock::SetFixedDeltaTime(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument("fixedDeltaTime must be positive");
    }
    _fixedDeltaTime = value;
}

void Clock::BeginFrame(float realDt) {
    if (!(realDt > 0.0f) || !std::isfinite(realDt)) {
        realDt = 0.0f;
    }
    ++_frameCount;
    _unscaledDeltaTime = realDt;
    _deltaTime = realDt * _timeScale;
    _smoothDeltaTime =
        _frameCount == 1 ? _deltaTime : _smoothDeltaTime + (_deltaTime - _smoothDeltaTime) * kSmoothing;
    _time += _deltaTime;
    _unscaledTime += realDt;
    _realtime += realDt;
    _accumulator += _deltaTime;
}

int Clock::TakeFixedSteps(int maxSteps) {
    const double step = _fixedDeltaTime;
    // A hair of tolerance so that n frames of exactly one step each give n steps despite rounding.
    const double tolerance = step * 1e-6;
    int steps = 0;
    while (_accumulator + tolerance >= step && steps < maxSteps) {
        _accumulator -= step;
        ++steps;
    }
    if (_accumulator + tolerance >= step) {
        _accumulator = std::fmod(_accumulator, step);  // drop the backlog
    }
    if (_accumulator < 0.0) {
        _accumulator = 0.0;
    }
    return steps;
}

void Clock::BeginFixedStep() {
    _inFixedStep = true;
    _fixedTime += _fixedDeltaTime;
}

void Clock::EndFixedStep() {
    _inFixedStep = false;
}

}  // namespace engine
