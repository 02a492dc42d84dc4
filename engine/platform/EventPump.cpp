/*
 * Drains SDL's queue through Dispatch(), which remembers a quit or window close until it is
 * cleared and still passes that event on to the listeners.
 */
#include "engine/platform/EventPump.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace engine::platform {

int EventPump::Pump() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ++count;
        Dispatch(event);
    }
    return count;
}

void EventPump::Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        _quit = true;
    }
    _events.Invoke(event);
}

}  // namespace engine::platform
