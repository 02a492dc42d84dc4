/*
 * Drives a uniform scale from a curve; Restore returns what Capture stored.
 */
#include "engine/ui/ScaleFeedback.h"

namespace engine::ui {

void ScaleFeedback::Capture() {
    if (engine::Transform* transform = _target.Get()) {
        _captured = transform->localScale();
    }
}

void ScaleFeedback::Apply(float t) {
    if (engine::Transform* transform = _target.Get()) {
        // Replaces the scale, not multiplies it: remapping 0 to 1, a curve value of 0.5 gives 0.5.
        transform->SetLocalScale(glm::vec3(RemapZero + (RemapOne - RemapZero) * curve.Evaluate(t)));
    }
}

void ScaleFeedback::Restore() {
    if (engine::Transform* transform = _target.Get()) {
        transform->SetLocalScale(_captured);
    }
}

}  // namespace engine::ui
