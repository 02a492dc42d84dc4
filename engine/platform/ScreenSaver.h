#pragma once

#include <optional>

namespace engine::platform {

// Whether the system may dim, blank or lock the screen while the program runs, one per world
// (world.Extension). A program asks through SetAllowed; the Application applies the request to the system
// once SDL's video runs (at its first frame) and again on the frame after each change. Until something
// asks, SDL's own default stands (no screen saver while a window is open).
class ScreenSaver {
public:
    void SetAllowed(bool allowed) { _allowed = allowed; }
    // What was asked for last; none before the first request.
    std::optional<bool> allowed() const { return _allowed; }

    // SDL_EnableScreenSaver or SDL_DisableScreenSaver; false (nothing done) while SDL's video is not running.
    // These two are in engine_platform_sdl; the request itself needs no SDL.
    static bool ApplyToSystem(bool allowed);
    // SDL_IsScreenSaverEnabled; none while SDL's video is not running.
    static std::optional<bool> SystemAllows();

private:
    std::optional<bool> _allowed;
};

}  // namespace engine::platform
