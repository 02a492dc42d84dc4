/*
 * Turns pointer positions into calls on UI handlers. A press hit-tests the UI and stores its press
 * and drag targets under the pointer's id; moves may turn it into a drag, and Release ends it for
 * both PointerUp and CancelPointer. Targets are held as handles, and the raw pointers in the event
 * data are filled from them just before a handler is called.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Collects the working handlers of kind H on one object, and nothing for a null, dead or inactive
// object. H is a plain interface, so the cast across to Component is what gives access to
// isActiveAndEnabled; a disabled component is left out and the search in FindHandler climbs past
// it.
template <class H>
std::vector<H*> HandlersOn(engine::GameObject* object) {
    std::vector<H*> out;
    if (object == nullptr || !object->IsAlive() || !object->activeInHierarchy()) {
        return out;
    }
    for (H* h : object->GetComponents<H>()) {
        const auto* c = dynamic_cast<const engine::Component*>(h);
        if (c != nullptr && c->isActiveAndEnabled()) {
            out.push_back(h);
        }
    }
    return out;
}

// The first object from `start` up its parents with a working handler of that kind.
template <class H>
engine::GameObject* FindHandler(engine::GameObject* start) {
    for (engine::GameObject* o = start; o != nullptr; o = o->parentObject()) {
        if (!HandlersOn<H>(o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// The handlers are gathered before the first call, so one that a call adds or switches off does
// not change this round. Returns whether there was a handler to call.
template <class H, class F>
bool Execute(engine::GameObject* target, F&& call) {
    const std::vector<H*> handlers = HandlersOn<H>(target);
    for (H* h : handlers) {
        call(*h);
    }
    return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem(engine::World& world) : _world(world) {}

EventSystem& EventSystem::Current() {
    return engine::World::Current().Extension<EventSystem>();
}

PointerEventData& EventSystem::Data(PointerState& s) {
    // The callers' lambdas come through here for each handler in turn, so a later handler sees the
    // handles as the earlier ones left them.
    s.data.pointerEnter = s.enter.Get();
    s.data.pointerPress = s.press.Get();
    s.data.rawPointerPress = s.rawPress.Get();
    s.data.pointerDrag = s.drag.Get();
    return s.data;
}

void EventSystem::Prepare(bool everyTime) {
    UiSystem& ui = _world.Extension<UiSystem>();
    if (everyTime) {
        ui.UpdateLayout();
    } else {
        ui.EnsureLayoutThisFrame();
    }
}

// Tests against the layout as it stands; the callers in this class run Prepare first.
engine::GameObject* EventSystem::RaycastTop(const glm::vec2& position) {
    const std::vector<Graphic*> hits = _world.Extension<UiSystem>().RaycastAll(position);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void EventSystem::PointerDown(const glm::vec2& position, int pointerId) {
    if (!_enabled) {
        return;
    }
    Prepare();
    PointerState& s = _pointers[pointerId];
    // Starts from a blank state, so no flag, delta or target of an earlier press with this id
    // carries over.
    s = PointerState{};
    s.data.pointerId = pointerId;
    s.data.position = position;
    s.data.pressPosition = position;
    s.data.pressed = true;
    s.data.eligibleForClick = true;
    engine::GameObject* hit = RaycastTop(position);
    s.enter = hit;
    s.rawPress = hit;
    engine::GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks must be remembered too, since Release gives a click only
    // to the stored press. It then gets no OnPointerDown.
    if (press == nullptr) {
        press = FindHandler<IPointerClickHandler>(hit);
    }
    s.press = press;
    // Searched on its own, so the drag target may be another object than the press: for a button
    // in a scrolling list, the button takes the press and the list the drag.
    s.drag = FindHandler<IDragHandler>(hit);
    if (press != nullptr) {
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(Data(s)); });
    }
    if (engine::GameObject* drag = s.drag.Get()) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(Data(s)); });
    }
}

void EventSystem::PointerMove(const glm::vec2& position, int pointerId) {
    if (!_enabled) {
        return;
    }
    Prepare(false);
    PointerState& s = _pointers[pointerId];
    s.data.pointerId = pointerId;
    s.data.delta = position - s.data.position;
    s.data.position = position;
    s.enter = RaycastTop(position);
    if (!s.data.pressed) {
        return;
    }
    engine::GameObject* drag = s.drag.Get();
    if (drag != nullptr && !s.data.dragging) {
        const glm::vec2 moved = position - s.data.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not. The distance counts from the press
        // position, so small moves add up.
        const bool far = moved.x * moved.x + moved.y * moved.y >= _dragThreshold * _dragThreshold;
        if (!s.data.useDragThreshold || far) {
            s.data.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(Data(s)); });
            engine::GameObject* press = s.press.Get();
            if (press != nullptr && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(Data(s)); });
                s.data.eligibleForClick = false;
                // Forgotten here so that Release does not send this object a second OnPointerUp.
                s.press.Reset();
            }
        }
    }
    // The move that starts a drag also delivers its first OnDrag. The handle is read again because
    // the begin and up handlers have run in between.
    if (s.data.dragging && (drag = s.drag.Get()) != nullptr) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(Data(s)); });
    }
}

void EventSystem::PointerUp(const glm::vec2& position, int pointerId) {
    if (!_enabled) {
        return;
    }
    Prepare();
    PointerState& s = _pointers[pointerId];
    s.data.pointerId = pointerId;
    s.data.delta = position - s.data.position;
    s.data.position = position;
    engine::GameObject* hit = RaycastTop(position);
    s.enter = hit;
    if (!s.data.pressed) {
        return;
    }
    Release(s, hit);
}

void EventSystem::Release(PointerState& s, engine::GameObject* hit) {
    engine::GameObject* press = s.press.Get();
    if (press != nullptr) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(Data(s)); });
        // The release point climbs to its click handler just as the press did, so pressing a
        // button's label and releasing on its background still clicks. A null hit finds no handler
        // and gives no click.
        if (s.data.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(Data(s)); });
        }
    }
    if (s.data.dragging) {
        if (engine::GameObject* drag = s.drag.Get()) {
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(Data(s)); });
        }
    }
    // Cleared only after the calls, so the up and click handlers can still see that a drag was
    // going on. `enter` is kept, and IsPointerOverUI goes on answering from it.
    s.data.pressed = false;
    s.data.dragging = false;
    s.data.eligibleForClick = false;
    s.press.Reset();
    s.drag.Reset();
    s.rawPress.Reset();
}

void EventSystem::Scroll(const glm::vec2& position, const glm::vec2& delta) {
    if (!_enabled) {
        return;
    }
    Prepare();
    // A scroll has its own event data and leaves the stored pointers and their presses untouched.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    data.pointerEnter = RaycastTop(position);
    if (engine::GameObject* target = FindHandler<IScrollHandler>(data.pointerEnter)) {
        Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::CancelPointer(int pointerId) {
    auto it = _pointers.find(pointerId);
    // There is no check of _enabled, so a press begun earlier can still be ended while events are
    // switched off.
    if (it == _pointers.end() || !it->second.data.pressed) {
        return;
    }
    it->second.data.eligibleForClick = false;
    Release(it->second, nullptr);
}

void EventSystem::ForgetPointers() {
    // The ids are copied first because CancelPointer runs handlers, which could change the map
    // during the walk. Each id is looked up again there, and one that is gone is skipped.
    std::vector<int> ids;
    for (const auto& [id, state] : _pointers) {
        ids.push_back(id);
    }
    for (int id : ids) {
        CancelPointer(id);
    }
    _pointers.clear();
}

bool EventSystem::IsPointerOverUI() const {
    for (const auto& [id, s] : _pointers) {
        if (s.enter.Get() != nullptr) {
            return true;
        }
    }
    return false;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.enter.Get() != nullptr;
}

bool EventSystem::IsPointerOverUI(const glm::vec2& position) {
    Prepare();
    return RaycastTop(position) != nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    // Points into the map's entry, so it must not be kept past ForgetPointers.
    return it != _pointers.end() ? &it->second.data : nullptr;
}

}  // namespace engine::ui
