#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/input/MouseButton.h"

namespace engine::input {

// The mouse's state as the input system last processed it. Delta and scroll add up over a frame and go back
// to zero when the next frame's input begins.
class Mouse {
public:
    glm::vec2 position() const { return _position; }
    glm::vec2 delta() const { return _delta; }
    glm::vec2 scroll() const { return _scroll; }
    bool IsDown(MouseButton button) const { return _buttons[Index(button)]; }

    void MoveTo(glm::vec2 position);
    void SetButton(MouseButton button, bool down) { _buttons[Index(button)] = down; }
    void AddScroll(glm::vec2 delta) { _scroll += delta; }
    void BeginFrame();
    // Releases every button (focus lost).
    void ReleaseAll() { _buttons = {}; }

private:
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

    glm::vec2 _position{0.0f};
    glm::vec2 _delta{0.0f};
    glm::vec2 _scroll{0.0f};
    bool _hasPosition = false;
    std::array<bool, 3> _buttons{};
};

}  // namespace engine::input
