/*
 * Builds raw events for InputSystem's queue. All kinds share one struct, and each factory sets the
 * type and the fields that belong to it, leaving the others at their defaults; a reader must
 * therefore go by the type first.
 */
#include "engine/input/InputEvent.h"

#include <utility>

namespace engine::input {

InputEvent InputEvent::MouseMove(glm::vec2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = position;
    return e;
}

// The position travels with the button because InputSystem moves the mouse there before it changes
// the button.
InputEvent InputEvent::MouseButtonEvent(MouseButton button, bool down, glm::vec2 position) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.button = button;
    e.down = down;
    e.position = position;
    return e;
}

InputEvent InputEvent::MouseScroll(glm::vec2 delta) {
    InputEvent e;
    e.type = Type::MouseScroll;
    e.scroll = delta;
    return e;
}

InputEvent InputEvent::TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position) {
    InputEvent e;
    e.type = Type::Touch;
    e.fingerId = fingerId;
    e.touchPhase = phase;
    e.position = position;
    return e;
}

// An empty display name leaves the name the keyboard already knows untouched.
InputEvent InputEvent::KeyEvent(Key key, bool down, std::string displayName) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.down = down;
    e.keyDisplayName = std::move(displayName);
    return e;
}

InputEvent InputEvent::FocusLostEvent() {
    InputEvent e;
    e.type = Type::FocusLost;
    return e;
}

}  // namespace engine::input
