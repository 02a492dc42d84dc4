#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

// Turns a transform about a local axis: local rotation = the rotation captured first (Capture) turned by
// RemapZero + (RemapOne - RemapZero) * curve(t) degrees about Axis (the vertical axis unless set).
class RotationFeedback final : public Feedback {
public:
    explicit RotationFeedback(engine::Transform* target = nullptr) : _target(target) {}

    glm::vec3 Axis{0.0f, 1.0f, 0.0f};
    float RemapZero = 0.0f;
    float RemapOne = 180.0f;

    engine::Transform* target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }

    void Capture() override;
    void Apply(float t) override;
    void Restore() override;

private:
    engine::Ref<engine::Transform> _target;
    glm::quat _captured{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::ui
