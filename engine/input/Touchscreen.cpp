/*
 * Applies one finger event at a time: the finger is found by id, added if new, moved, and erased
 * if it ended, with the primary touch updated on the way.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace engine::input {

void Touchscreen::Apply(int fingerId, TouchPhase phase, glm::vec2 position) {
    auto finger =
        std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == fingerId; });
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (finger == _fingers.end()) {
        if (ends) {
            return;  // an end of a finger never seen going down
        }
        _fingers.push_back(Finger{fingerId, position});
        finger = std::prev(_fingers.end());
        if (_primaryId < 0) {
            _primaryId = fingerId;
            // Starting from the touch point makes the delta added below zero, with no jump from
            // the previous touch.
            _primaryPosition = position;
        }
    }
    if (fingerId == _primaryId) {
        _primaryDelta += position - _primaryPosition;
        _primaryPosition = position;
    }
    finger->position = position;
    // Ending comes last, so the lifting finger's final movement still counts in the delta.
    if (ends) {
        if (fingerId == _primaryId) {
            _primaryId = -1;
        }
        _fingers.erase(finger);
    }
}

void Touchscreen::ReleaseAll() {
    _fingers.clear();
    _primaryId = -1;
}

}  // namespace engine::input
