/*
 * Turns its object a little each frame while enabled, beginning again from the angles saved in
 * Awake.
 */
#include "game/UI/EndReward/ElementRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velto::Runeclash::UI {

void ElementRotator::Awake() {
    _startAngles = transform().localEulerAngles();
}

void ElementRotator::OnEnable() {
    _currentAngles = _startAngles;
    transform().SetLocalEulerAngles(_currentAngles);
    _started = true;
}

void ElementRotator::OnDisable() {
    _started = false;
}

void ElementRotator::Update() {
    if (!_started) {
        return;
    }
    const float dt = _isUnscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The sum is kept in the field and not read back from the transform. With the default
    // settings, a 0.02 s frame adds 1.2 degrees around y.
    _currentAngles += _rotateDirection * _speedRotate * dt;
    transform().SetLocalEulerAngles(_currentAngles);
}

}  // namespace Velto::Runeclash::UI
