#include "engine/input/Mouse.h"

namespace engine::input {

void Mouse::MoveTo(glm::vec2 position) {
    // The first position known is where the pointer was, not a jump from the corner.
    if (_hasPosition) {
        _delta += position - _position;
    }
    _position = position;
    _hasPosition = true;
}

void Mouse::BeginFrame() {
    _delta = glm::vec2(0.0f);
    _scroll = glm::vec2(0.0f);
}

}  // namespace engine::input
