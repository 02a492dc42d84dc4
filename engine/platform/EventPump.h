#pragma once

#include "engine/core/Event.h"

union SDL_Event;

namespace engine::platform {

// Takes the window system's pending events each frame and hands every one, as it came, to the listeners
// (the input module reads keys, mouse and touch from them). Notes a request to quit. In engine_platform_sdl.
class EventPump {
public:
    engine::Event<const SDL_Event&>& events() { return _events; }

    // Returns how many events there were.
    int Pump();
    // Hands one event on as if it had come from the system (tests, replays).
    void Dispatch(const SDL_Event& event);

    bool quitRequested() const { return _quit; }
    void ClearQuitRequest() { _quit = false; }

private:
    engine::Event<const SDL_Event&> _events;
    bool _quit = false;
};

}  // namespace engine::platform
