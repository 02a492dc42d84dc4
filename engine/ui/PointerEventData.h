#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer (a finger or the mouse) as the event system sees it. Positions are screen pixels from the
// lower left corner.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // Drags start once the pointer has moved this far from the press; a handler may turn the threshold off
    // when it is told a drag may start.
    bool useDragThreshold = true;
    // The topmost raycast target under the pointer now, and what took the press and the drag.
    engine::GameObject* pointerEnter = nullptr;
    engine::GameObject* pointerPress = nullptr;
    engine::GameObject* rawPointerPress = nullptr;
    engine::GameObject* pointerDrag = nullptr;
};

}  // namespace engine::ui
