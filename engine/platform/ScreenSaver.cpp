/*
 * Passes the screen saver setting to and from SDL while its video runs; otherwise the result tells
 * the caller that nothing was applied or known.
 */
#include "engine/platform/ScreenSaver.h"

#include <SDL.h>

namespace engine::platform {

bool ScreenSaver::ApplyToSystem(bool allowed) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
    return true;
}

std::optional<bool> ScreenSaver::SystemAllows() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

}  // namespace engine::platform
