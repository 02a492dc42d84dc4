/*
 * Opens an SDL window with an OpenGL context and releases both together with the SDL subsystems
 * they need. The constructor tries one or two kinds of context, with a new window for each, and
 * throws when none works; TryCreate() turns that into nullptr and a reason. DisplayNamed() looks
 * only at environment variables, while DisplayAvailable() also starts SDL's video and stops it
 * again.
 */
#include "engine/platform/Window.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <stdexcept>

namespace engine::platform {
namespace {

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

void RequestContext(bool es) {
    // Attributes persist between calls, so the reset keeps one attempt's settings out of the next.
    // They have to be in place before the window is created, as SDL uses them to choose its pixel
    // format.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

bool Window::DisplayNamed(std::string* reason) {
    if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        if (reason) {
            *reason = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        }
        return false;
    }
    return true;
}

bool Window::DisplayAvailable(std::string* reason) {
    if (!DisplayNamed(reason)) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) {
            *reason = std::string("video cannot start: ") + SDL_GetError();
        }
        return false;
    }
    // SDL counts the starts of each subsystem, so this undoes only the start above and leaves
    // video running for anyone else who holds it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(const WindowOptions& options) {
    // With SDL_MAIN_HANDLED the program keeps its own main, and SDL has to be told so before it is
    // initialised.
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("video cannot start: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    // Holds the reason of the latest failed attempt; when both fail, the desktop one is reported.
    std::string failure;
    // ES 3.0 first (what phones run); a desktop core profile when the driver has no ES.
    for (bool es : {true, false}) {
        if (es && !options.preferGles) {
            continue;
        }
        RequestContext(es);
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (_window == nullptr) {
            failure = std::string("no window: ") + SDL_GetError();
            continue;
        }
        _context = SDL_GL_CreateContext(_window);
        if (_context != nullptr) {
            _es = es;
            break;
        }
        failure = std::string("no OpenGL context: ") + SDL_GetError();
        // The window was made for the attributes of this attempt, so the next kind of context gets
        // a new one.
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_context == nullptr) {
        // A constructor that throws never reaches the destructor, so the subsystems are given back
        // here. Any window was already destroyed in the loop.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(failure);
    }
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Needs the context made current above; a null answer is stored as an empty string.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    _glVersion = version != nullptr ? version : "";
}

Window::~Window() {
    // Released in the reverse order of creation: the context, its window, then the subsystems
    // under both.
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Window> Window::TryCreate(const WindowOptions& options, std::string* reason) {
    try {
        return std::make_unique<Window>(options);
    } catch (const std::exception& e) {
        if (reason) {
            *reason = e.what();
        }
        return nullptr;
    }
}

glm::ivec2 Window::size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

unsigned int Window::id() const {
    return SDL_GetWindowID(_window);
}

}  // namespace engine::platform
