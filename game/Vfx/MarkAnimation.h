#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Velto {

// A pulsing marker: while enabled it grows to _increaseMultiplier times its first scale over _timeSpeed
// seconds (game time) and back, without end; disabled, it stops and takes its first scale again.
class MarkAnimation final : public engine::Component {
public:
    MarkAnimation() = default;

    glm::vec3 _firstScale{1.0f};
    glm::vec3 _increaseScale{1.5f};
    float _increaseMultiplier = 1.5f;
    float _timeSpeed = 0.35f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Stop();

    engine::tween::Tween _pulse;
};

}  // namespace Velto
