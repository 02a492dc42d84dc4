/*
 * Plays a move by blending from the position found at the first Apply after Trigger towards the
 * destination's present position, while Capture and Restore keep a separate position to return to.
 */
#include "engine/ui/PositionFeedback.h"

namespace engine::ui {

void PositionFeedback::Capture() {
    if (engine::Transform* transform = _target.Get()) {
        _captured = transform->position();
    }
}

void PositionFeedback::Apply(float t) {
    engine::Transform* transform = _target.Get();
    engine::Transform* destination = _destination.Get();
    if (transform == nullptr || destination == nullptr) {
        return;
    }
    if (!_started) {
        _from = transform->position();
        _started = true;
    }
    // From x 2 to x 10, a curve value of 0.25 gives x 4.
    transform->SetPosition(_from + (destination->position() - _from) * curve.Evaluate(t));
}

void PositionFeedback::Restore() {
    if (engine::Transform* transform = _target.Get()) {
        transform->SetPosition(_captured);
    }
}

}  // namespace engine::ui
