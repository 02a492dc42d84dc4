/*
 * Swings a transform between two angles relative to a remembered pose; Apply and Restore work from
 * the identity rotation until Capture has run.
 */
#include "engine/ui/RotationFeedback.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine::ui {

void RotationFeedback::Capture() {
    if (engine::Transform* transform = _target.Get()) {
        _captured = transform->localRotation();
    }
}

void RotationFeedback::Apply(float t) {
    if (engine::Transform* transform = _target.Get()) {
        const float degrees = RemapZero + (RemapOne - RemapZero) * curve.Evaluate(t);
        // Built from the captured rotation, so repeated calls don't add up. Axis needs a non-zero
        // length to normalise.
        transform->SetLocalRotation(_captured * glm::angleAxis(glm::radians(degrees), glm::normalize(Axis)));
    }
}

void RotationFeedback::Restore() {
    if (engine::Transform* transform = _target.Get()) {
        transform->SetLocalRotation(_captured);
    }
}

}  // namespace engine::ui
