#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A drifting backdrop: while enabled its anchored position runs from where it was created to the target,
// linearly over the duration, and starts again from there at each loop. A duration of 0 or less: no drift.
class Parallax : public engine::Component {
public:
    void SetTargetPosition(const glm::vec2& value) { _targetPosition = value; }
    void SetDuration(float seconds) { _duration = seconds; }
    const engine::tween::Tween& tween() const { return _tween; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _targetPosition{0.0f, 0.0f};
    float _duration = 10.0f;
    glm::vec2 _startPosition{0.0f, 0.0f};
    engine::tween::Tween _tween;
};
