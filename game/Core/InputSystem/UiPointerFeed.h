#pragma once

#include "engine/core/Event.h"

namespace engine {
class World;
}
namespace engine::input {
class InputSystem;
struct InputEvent;
}  // namespace engine::input
namespace engine::ui {
class EventSystem;
}

// Hands the raw pointer input to the UI: the left mouse button and every finger become pointer downs, moves
// and ups of the UI's event system (the mouse as pointer kMousePointerId, fingers by their ids), the wheel a
// scroll, and a lost focus ends every press without a click. One per world (world.Extension), made when the
// bootstrap scene is built.
class UiPointerFeed {
public:
    static constexpr int kMousePointerId = -1;

    explicit UiPointerFeed(engine::World& world);
    ~UiPointerFeed();
    UiPointerFeed(const UiPointerFeed&) = delete;
    UiPointerFeed& operator=(const UiPointerFeed&) = delete;

private:
    void Forward(const engine::input::InputEvent& event);

    engine::input::InputSystem& _input;
    engine::ui::EventSystem& _ui;
    engine::EventHandlerId _handler = 0;
};
