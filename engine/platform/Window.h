#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/WindowOptions.h"

struct SDL_Window;

namespace engine::platform {

// A desktop window with a current OpenGL context: OpenGL ES 3.0 when the driver offers it, else desktop
// 3.3 core (the renderer's shaders work on both). In engine_platform_sdl.
class Window {
public:
    // Throws std::runtime_error with the reason when no window or context can be made.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // nullptr (and the reason) instead of throwing.
    static std::unique_ptr<Window> TryCreate(const WindowOptions& options, std::string* reason = nullptr);
    // Whether a window could open here: false without DISPLAY or WAYLAND_DISPLAY (unless SDL_VIDEODRIVER
    // names a driver) or when SDL's video cannot start.
    static bool DisplayAvailable(std::string* reason = nullptr);
    // The first half of DisplayAvailable, without starting SDL's video (which takes a while and is done
    // again by the window): false without DISPLAY or WAYLAND_DISPLAY, unless SDL_VIDEODRIVER names a driver.
    static bool DisplayNamed(std::string* reason = nullptr);

    // In screen coordinates, and in pixels of the GL drawable (larger on high-density screens).
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    void SetTitle(const std::string& title);
    void Swap();
    void MakeCurrent();

    bool isGlEs() const { return _es; }
    // The driver's version string, e.g. "OpenGL ES 3.2 Mesa 22.3.6".
    const std::string& glVersion() const { return _glVersion; }
    SDL_Window* sdlWindow() const { return _window; }
    unsigned int id() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _es = false;
    std::string _glVersion;
};

}  // namespace engine::platform
