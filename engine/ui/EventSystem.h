#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Graphic;

// Routes pointer events to UI elements. The input module (or a test) feeds it pointer downs, moves and ups
// in screen pixels from the lower left corner; each pointer id (a finger, the mouse) is followed on its own.
//
// A press goes to the topmost graphic under the pointer that takes touches (raycastTarget, inside every
// mask above it, not in a canvas group that is not interactable or blocks nothing, not in a cut-out hole).
// From that graphic the event climbs to the first object with a handler: IPointerDownHandler gets the press;
// releasing over the same click handler gives IPointerClickHandler a click. Moving more than dragThreshold
// pixels while pressed starts a drag on the first IDragHandler above the pressed graphic (begin, drag, end);
// when that is not the object that took the press, the press is released without a click (so dragging a
// list does not press the button where the finger went down).
// Reach it with world.Extension<EventSystem>() or EventSystem::Current().
class EventSystem {
public:
    explicit EventSystem(engine::World& world);

    static EventSystem& Current();

    void PointerDown(const glm::vec2& position, int pointerId = 0);
    void PointerMove(const glm::vec2& position, int pointerId = 0);
    void PointerUp(const glm::vec2& position, int pointerId = 0);
    // A wheel or two-finger scroll over the screen point.
    void Scroll(const glm::vec2& position, const glm::vec2& delta);
    // Ends a press without a click (a lost touch): up and end-drag still reach their handlers.
    void CancelPointer(int pointerId);
    void ForgetPointers();

    // Whether the pointer (any known pointer, without an id) was over a touch-taking UI element at its last
    // event.
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(int pointerId) const;
    // Hit test now.
    bool IsPointerOverUI(const glm::vec2& position);
    // The topmost touch-taking graphic's object, or nullptr.
    engine::GameObject* RaycastTop(const glm::vec2& position);

    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // While off, pointer events are ignored.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    // The state of a pointer, nullptr when unknown.
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        engine::Ref<engine::GameObject> enter;
        engine::Ref<engine::GameObject> press;
        engine::Ref<engine::GameObject> rawPress;
        engine::Ref<engine::GameObject> drag;
    };

    // Refreshes the raw pointers of the event data from the handles.
    static PointerEventData& Data(PointerState& state);
    // Ends a press: up, a click when still eligible and released over the pressed object (`hit`), end-drag.
    static void Release(PointerState& state, engine::GameObject* hit);
    // Lays the UI out before a hit test (moves, being many, at most once a frame).
    void Prepare(bool everyTime = true);

    engine::World& _world;
    std::map<int, PointerState> _pointers;
    float _dragThreshold = 10.0f;
    bool _enabled = true;
};

}  // namespace engine::ui
