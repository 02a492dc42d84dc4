#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

// Scales a transform: local scale = (RemapZero + (RemapOne - RemapZero) * curve(t)) on every axis.
class ScaleFeedback final : public Feedback {
public:
    explicit ScaleFeedback(engine::Transform* target = nullptr) : _target(target) {}

    float RemapZero = 0.0f;
    float RemapOne = 1.0f;

    engine::Transform* target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }

    void Capture() override;
    void Apply(float t) override;
    void Restore() override;

private:
    engine::Ref<engine::Transform> _target;
    glm::vec3 _captured{1.0f};
};

}  // namespace engine::ui
