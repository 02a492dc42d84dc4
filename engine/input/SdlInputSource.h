#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

union SDL_Event;

namespace engine::input {

class InputSystem;

// Turns the window system's raw events into input events: mouse motion, buttons and wheel, finger touches
// (a touchscreen appears with the first one), keys with the character each shows in the current layout, and
// the loss of the window's focus (everything is released). Mouse events that the window system makes up from
// touches, and touches made up from the mouse, are skipped, so nothing is counted twice. Positions become
// pixels of the window's drawable area from the lower left corner. In engine_input_sdl.
class SdlInputSource {
public:
    explicit SdlInputSource(InputSystem& system);
    // Listens to a stream of raw events (the application's event pump) until destroyed; the stream must
    // outlive this source.
    SdlInputSource(InputSystem& system, engine::Event<const SDL_Event&>& events);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Queues what the event means for input; other events are ignored.
    void Handle(const SDL_Event& event);

    // The drawable size to use when the event's window cannot be found (headless, tests).
    void SetFallbackSize(glm::ivec2 size) { _fallbackSize = size; }

private:
    // Window coordinates -> drawable pixels from the lower left, for the event's window.
    glm::vec2 ToScreen(unsigned int windowId, float x, float y, bool normalized) const;

    InputSystem& _system;
    engine::Event<const SDL_Event&>* _events = nullptr;
    engine::EventHandlerId _handler = 0;
    glm::ivec2 _fallbackSize{540, 960};
};

}  // namespace engine::input
