#pragma once

#include "engine/core/Event.h"

namespace engine::services {

// Whether the application has the player's attention (window focused, app in front). One per world
// (world.Extension; focused until told otherwise): the platform Application sets it from the window's focus
// events; tests and headless runs feed it directly through Set. Changed fires only when the state really
// changes, with the new state.
class ApplicationFocus {
public:
    explicit ApplicationFocus(bool focused = true) : _focused(focused) {}

    bool HasFocus() const { return _focused; }
    void Set(bool focused);

    engine::Event<bool> Changed;

private:
    bool _focused;
};

}  // namespace engine::services
