/*
 * Translates processed input events into calls on the UI's event system. The constructor
 * subscribes one handler, which passes events to Forward, and the destructor takes it off again;
 * positions go through unchanged and nothing is queued or remembered in between.
 */
#include "game/Core/InputSystem/UiPointerFeed.h"

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

using engine::input::InputEvent;

UiPointerFeed::UiPointerFeed(engine::World& world)
    : _input(world.Extension<engine::input::InputSystem>()), _ui(world.Extension<engine::ui::EventSystem>()) {
    // The handler captures this, so the object must stay at its address while subscribed; copying
    // is deleted for the same reason.
    _handler = _input.eventProcessed.Add([this](const InputEvent& event) { Forward(event); });
}

UiPointerFeed::~UiPointerFeed() {
    // Uses the input system, which must therefore still exist when the feed is destroyed.
    _input.eventProcessed.Remove(_handler);
}

void UiPointerFeed::Forward(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseMove:
            _ui.PointerMove(event.position, kMousePointerId);
            break;
        case InputEvent::Type::MouseButton:
            if (event.button != engine::input::MouseButton::Left) {
                break;
            }
            if (event.down) {
                _ui.PointerDown(event.position, kMousePointerId);
            } else {
                _ui.PointerUp(event.position, kMousePointerId);
            }
            break;
        case InputEvent::Type::MouseScroll:
            // The place of a scroll is read from the mouse's current state, not from the event.
            _ui.Scroll(_input.mouse().position(), event.scroll);
            break;
        case InputEvent::Type::Touch:
            switch (event.touchPhase) {
                case engine::input::TouchPhase::Began:
                    _ui.PointerDown(event.position, event.fingerId);
                    break;
                case engine::input::TouchPhase::Moved:
                    _ui.PointerMove(event.position, event.fingerId);
                    break;
                case engine::input::TouchPhase::Ended:
                    _ui.PointerUp(event.position, event.fingerId);
                    break;
                case engine::input::TouchPhase::Canceled:
                    // A cancelled touch is not a release, so it takes its own call, without a
                    // position.
                    _ui.CancelPointer(event.fingerId);
                    break;
            }
            break;
        case InputEvent::Type::FocusLost:
            _ui.ForgetPointers();
            break;
        case InputEvent::Type::Key:
            break;
    }
}
