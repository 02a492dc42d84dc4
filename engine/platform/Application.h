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
// options allow) and puts the GL renderer in place of the null render back end, and Run() loops: pump the
// window's events, step the world with the real elapsed time (rendering happens in its Render phase), swap,
// and wait for the next frame at the world's target frame rate (unless pacing is off). The sound device
// replaces the null audio back end once the first frame is on the screen (or when OpenAudio() is called,
// see ApplicationOptions::audioWhenAsked), so opening it never delays that frame; sounds played before go
// to the null back end.
// Without a window (or with ApplicationOptions::fixedWindowDt) it steps a fixed dt as fast as it can; without
// a window the null back ends keep recording.
// Before each frame it applies the world's ScreenSaver request to the system when it has changed (and
// SDL's video runs). The window's focus gained and lost events (pumped or dispatched) set the world's
// services::ApplicationFocus (world.Extension), so the game hears when the player leaves and comes back.
// The world must outlive the application; the application gives the world its null back ends back
// before it closes the window.
// In engine_platform_sdl, with the window, the event pump and the screen saver's system calls.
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
    // Off, a window frame starts as soon as the one before has been swapped (e.g. while loading, when no
    // frame needs to stay on the screen). On by default.
    void SetPaced(bool paced) { _paced = paced; }
    bool paced() const { return _paced; }
    // Opens the sound device now, once: a window run with the audio option only (else nothing). A device
    // that cannot open is reported on stderr and the null back end stays.
    void OpenAudio();
    bool audioOpen() const { return _audioOpen; }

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
    bool _audioTried = false;
    bool _paced = true;
    engine::EventHandlerId _focusHandler = 0;
    bool _screenshotDone = false;
    std::optional<bool> _screenSaverApplied;
    int _frames = 0;
};

}  // namespace engine::platform
