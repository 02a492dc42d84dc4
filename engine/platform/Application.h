#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ApplicationOptions.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

namespace engine {
class World;
}

namespace engine::platform {

// Runs a world in real time in a window. Open() makes the window (when there is a display and the
// options allow), puts the GL renderer and the sound device in place of the null back ends, and Run()
// loops: pump the window's events, step the world with the real elapsed time (rendering happens in its
// Render phase), swap, and wait for the next frame at the world's target frame rate.
// Without a window it steps a fixed dt as fast as it can, and the null back ends keep recording.
// Before each frame it applies the world's ScreenSaver request to the system when it has changed (and
// SDL's video runs).
// The world must outlive the application; the application gives the world its null back ends back
// before it closes the window.
class Application {
public:
    explicit Application(engine::World& world, ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // True when a window opened; otherwise headlessReason() says why.
    bool Open();
    bool hasWindow() const { return _window != nullptr; }
    const std::string& headlessReason() const { return _headlessReason; }
    Window* window() const { return _window.get(); }
    // Every raw window event, for the input module.
    EventPump& events() { return _events; }

    // Frames until the world quits, the window closes, keepGoing says no, or maxFrames; returns the count.
    int Run(const std::function<bool()>& keepGoing = {});
    // One frame; false once the loop should end.
    bool RunFrame();
    int framesRun() const { return _frames; }
    // The frame rate the loop holds to now.
    int targetFrameRate() const;

    // Puts the null back ends back and closes the window and sound device (also done by the destructor).
    void Close();

private:
    void ApplyScreenSaver();

    engine::World& _world;
    ApplicationOptions _options;
    std::unique_ptr<Window> _window;
    EventPump _events;
    FramePacer _pacer;
    std::string _headlessReason;
    bool _audioOpen = false;
    bool _screenshotDone = false;
    std::optional<bool> _screenSaverApplied;
    int _frames = 0;
};

}  // namespace engine::platform
