#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"
#include "engine/input/TouchPhase.h"

namespace engine::input {

// One raw event from a device, as the window system (or a test) hands it in. Positions are screen pixels
// from the lower left corner.
struct InputEvent {
    // FocusLost releases every held key, button and finger (the window lost the focus).
    enum class Type { MouseMove, MouseButton, MouseScroll, Touch, Key, FocusLost };

    Type type = Type::MouseMove;
    glm::vec2 position{0.0f};  // mouse and touch
    glm::vec2 scroll{0.0f};    // MouseScroll
    MouseButton button = MouseButton::Left;
    bool down = false;  // MouseButton, Key
    int fingerId = 0;
    TouchPhase touchPhase = TouchPhase::Began;
    Key key = Key::None;
    // The character the key shows in the current layout ("W", "Е"); empty keeps the one known.
    std::string keyDisplayName;

    static InputEvent MouseMove(glm::vec2 position);
    static InputEvent MouseButtonEvent(MouseButton button, bool down, glm::vec2 position);
    static InputEvent MouseScroll(glm::vec2 delta);
    static InputEvent TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position);
    static InputEvent KeyEvent(Key key, bool down, std::string displayName = {});
    static InputEvent FocusLostEvent();
};

}  // namespace engine::input
