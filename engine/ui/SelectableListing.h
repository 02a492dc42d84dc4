#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiSystem;

// The interactive elements a player can see now: every active, enabled Selectable (button, toggle, slider,
// ...) on a drawn canvas (active, enabled, under an active, enabled root canvas) and inside no canvas group
// faded out to alpha 0, in drawing order (root canvases as registered, each tree parents first). Lets a
// script find where to click without knowing the layout.
class SelectableListing {
public:
    struct Element {
        // Valid until the tree changes (read it in the same frame).
        engine::GameObject* object = nullptr;
        std::string name;
        // The bounding box of the element's rectangle in window pixels, origin at the top left corner as
        // the window's mouse events have it.
        engine::render::Rect window;
        // The Selectable's own flag and every canvas group above it interactable.
        bool interactable = false;
    };

    // Lays the UI out first when it has not been this frame. windowSize: the window's size in its own
    // pixels; zero (or negative) takes the screen's pixel size (no window, or no high-density scaling).
    static std::vector<Element> Collect(UiSystem& ui, glm::vec2 windowSize = {0.0f, 0.0f});
};

}  // namespace engine::ui
