#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class Mask;
class RectTransform;
class Selectable;

// The UI components of one object, as the layout pass and the drawing walk ask for them each frame.
struct UiNode {
    struct Element {
        ILayoutElement* element = nullptr;
        const engine::Component* component = nullptr;
    };
    struct Controller {
        ILayoutController* controller = nullptr;
        const engine::Component* component = nullptr;
    };
    int instanceId = 0;
    std::uint32_t version = 0;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Selectable* selectable = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Element> elements;
    std::vector<Controller> controllers;
};

// Finds an object's UI components once and keeps them until the object's components change (one added,
// destroyed or removed), so that the per-frame passes over every element make no type search. What it
// returns is in component order, living components only, as GameObject's own queries would give; on an
// object that is itself being destroyed its components may read as gone (check IsAlive).
class UiNodeCache {
public:
    const UiNode& Of(const engine::GameObject& object);
    // Forgets everything once it holds far more entries than objects were asked for since the last call
    // (entries of objects that went away), so it never grows past the UI's size.
    void Trim();

private:
    static void Fill(UiNode& node, const engine::GameObject& object);

    std::unordered_map<const engine::GameObject*, UiNode> _nodes;
    std::size_t _asked = 0;
};

}  // namespace engine::ui
