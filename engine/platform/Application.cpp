/*
 * Drives a world frame by frame, behind an SDL window when Open() gets one and with a fixed dt
 * otherwise. RunFrame() applies the screen saver request, pumps events, steps the world and swaps,
 * and Run() repeats it until it returns false. Whether _window is set picks the mode for each
 * frame, and _audioOpen tells Close() whether an audio back end has to be taken out again.
 */
#include "engine/platform/Application.h"

#include <cstdio>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/World.h"
#include "engine/platform/ScreenSaver.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ApplicationFocus.h"

namespace engine::platform {

Application::Application(engine::World& world, ApplicationOptions options)
    : _world(world), _options(std::move(options)) {
    _focusHandler = _events.events().Add([this](const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) {
            return;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _world.Extension<engine::services::ApplicationFocus>().Set(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _world.Extension<engine::services::ApplicationFocus>().Set(false);
        }
    });
}

Application::~Application() {
    // The handler captures this, so it comes off before any member it could reach is destroyed.
    _events.events().Remove(_focusHandler);
    Close();
}

bool Application::Open() {
    if (_window) {
        return true;
    }
    if (_options.headless) {
        _headlessReason = "headless by request";
        return false;
    }
    // The window starts SDL's video itself and says why when it cannot; probing first would start it twice.
    if (!Window::DisplayNamed(&_headlessReason)) {
        return false;
    }
    _window = Window::TryCreate(_options.window, &_headlessReason);
    if (!_window) {
        return false;
    }
    auto& render = _world.Extension<engine::render::RenderSystem>();
    try {
        render.SetBackend(std::make_unique<engine::render::GlRenderBackend>());
    } catch (const std::exception& e) {
        // Without a working GL back end the window is dropped again, so later frames take the
        // headless path and the reason explains why.
        _headlessReason = e.what();
        _window.reset();
        return false;
    }
    render.SetScreenSize(_window->drawableSize());
    _headlessReason.clear();
    _screenSaverApplied.reset();  // SDL sets its own default as the window's video starts
    _audioTried = false;
    // A fresh pacer starts timing here, so the time spent opening the window does not count
    // towards the first frame's dt.
    _pacer = FramePacer();
    return true;
}

void Application::OpenAudio() {
    if (_audioTried || !_window) {
        return;
    }
    // Set before the attempt, so a device that fails to open is not tried again after every frame;
    // only a new Open() allows another try.
    _audioTried = true;
    if (!_options.audio) {
        return;
    }
    std::string error;
    if (auto device = engine::audio::SdlMixerAudioBackend::Open(&error)) {
        _world.Extension<engine::audio::AudioSystem>().SetBackend(std::move(device));
        _audioOpen = true;
    } else {
        std::fprintf(stderr, "No sound: %s\n", error.c_str());
    }
}

void Application::Close() {
    if (_audioOpen) {
        if (auto* audio = _world.TryExtension<engine::audio::AudioSystem>()) {
            audio->SetBackend(nullptr);
        }
        _audioOpen = false;
    }
    if (_window) {
        // The GL back end frees its objects while its context still exists.
        _window->MakeCurrent();
        if (auto* render = _world.TryExtension<engine::render::RenderSystem>()) {
            render->SetBackend(nullptr);
        }
        _window.reset();
    }
}

int Application::targetFrameRate() const {
    const int rate = _world.targetFrameRate();
    return rate > 0 ? rate : _options.defaultFrameRate;
}

bool Application::RunFrame() {
    if (_world.IsQuitting()) {
        return false;
    }
    ApplyScreenSaver();
    // The number this frame will have, from 1. _frames takes it only after the step, so a frame
    // ended early by a quit event is not counted.
    const int frame = _frames + 1;
    auto& render = _world.Extension<engine::render::RenderSystem>();
    if (!_options.screenshotPath.empty() && !_screenshotDone && frame >= _options.screenshotFrame) {
        // Asked for before the step, because rendering happens inside World::Step.
        render.RequestScreenshot(_options.screenshotPath);
        _screenshotDone = true;
    }

    if (_window) {
        _events.Pump();
        if (_events.quitRequested()) {
            _world.Quit();
            return false;
        }
        // Read after the pump and before the step, so a resize that has just arrived is rendered
        // at the new size.
        render.SetScreenSize(_window->drawableSize());
        const float realDt = _pacer.Tick(_options.maxDt);
        _world.Step(_options.fixedWindowDt ? _options.headlessDt : realDt);
        _window->Swap();
        if (!_options.audioWhenAsked) {
            OpenAudio();
        }
        if (_paced && !_options.fixedWindowDt) {
            _pacer.Wait(targetFrameRate());
        }
    } else {
        _world.Step(_options.headlessDt);
    }
    _frames = frame;

    // While the screenshot is still pending the loop goes on, so quitting cannot cut it off.
    if (_screenshotDone && _options.quitAfterScreenshot && !render.screenshotPending()) {
        return false;
    }
    if (_options.maxFrames > 0 && _frames >= _options.maxFrames) {
        return false;
    }
    return !_world.IsQuitting();
}

void Application::ApplyScreenSaver() {
    const std::optional<bool> wanted = _world.Extension<ScreenSaver>().allowed();
    // An empty _screenSaverApplied differs from either wanted value, so the first request goes
    // through. When ApplyToSystem returns false nothing is recorded, and the next frame tries
    // again.
    if (wanted && wanted != _screenSaverApplied && ScreenSaver::ApplyToSystem(*wanted)) {
        _screenSaverApplied = wanted;
    }
}

int Application::Run(const std::function<bool()>& keepGoing) {
    const int start = _frames;
    while ((!keepGoing || keepGoing()) && RunFrame()) {
    }
    // A difference, since _frames keeps counting across calls: starting at 10 and ending at 25
    // returns 15.
    return _frames - start;
}

}  // namespace engine::platform
