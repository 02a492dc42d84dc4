/*
 * Drives Application through its frames, mostly headless and, where a display exists, with a real
 * window. A test fills in ApplicationOptions, builds the Application on a World, runs frames and
 * then reads the results from the world's clock and extensions. The World is declared before the
 * Application and so outlives it. EnvOverride picks SDL's drivers through environment variables,
 * which have to be set before SDL starts the subsystem concerned. The remaining tests cover
 * display detection, the screen saver, quitting, frame rates and the way window events turn into
 * quit requests and focus changes.
 */
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/ScreenSaver.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ApplicationFocus.h"

using namespace engine::platform;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvOverride {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    // The old value is remembered first, since it is lost after the change.
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
    ~EnvOverride() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // The text is copied because the pointer from getenv may not survive a later setenv or
        // unsetenv. An empty optional records that the variable was not set, so the destructor
        // removes it again.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(WindowTest, NoDisplayVariablesMeansNoDisplay) {
    EnvOverride env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    std::string reason;
    EXPECT_FALSE(Window::DisplayAvailable(&reason));
    EXPECT_NE(reason.find("no display"), std::string::npos) << reason;
}

TEST(ApplicationTest, HeadlessRunStepsFixedFramesAndKeepsTheNullBackEnd) {
    engine::World world;
    ApplicationOptions options;
    options.headless = true;
    options.maxFrames = 5;
    options.headlessDt = 0.05f;
    options.screenshotPath = "/tmp/headless.png";
    options.screenshotFrame = 2;
    Application app(world, options);
    // Open reports whether a window came up. False is not an error here: the run goes ahead
    // without one and headlessReason tells why.
    EXPECT_FALSE(app.Open());
    EXPECT_FALSE(app.hasWindow());
    EXPECT_EQ(app.headlessReason(), "headless by request");
    EXPECT_EQ(app.Run(), 5);
    // Five frames of headlessDt = 0.05 s make 0.25 s, whatever the real time taken.
    EXPECT_NEAR(world.GetClock().realtimeSinceStartup(), 0.25f, 1e-5f);
    auto* null = world.Extension<engine::render::RenderSystem>().nullBackend();
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->FrameCount(), 5);
    // The request is recorded once, for the chosen frame, and not again in the frames after it.
    EXPECT_EQ(null->ScreenshotRequests(), std::vector<std::string>{"/tmp/headless.png"});
}

TEST(ScreenSaverTest, TheApplicationAppliesTheWorldsRequestAndEachChange) {
    EnvOverride env;
    // SDL's dummy video driver needs no display, yet it lets the video subsystem start, which is
    // enough to hold a screen saver setting.
    env.Set("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::World world;
    ApplicationOptions options;
    options.headless = true;
    Application app(world, options);
    auto& saver = world.Extension<ScreenSaver>();
    // An empty optional means that the world has not asked for anything, which differs from asking
    // for true or false.
    EXPECT_EQ(saver.allowed(), std::nullopt);

    // Nothing asked for: the system keeps what it has.
    ASSERT_TRUE(ScreenSaver::ApplyToSystem(true));
    app.RunFrame();
    EXPECT_EQ(ScreenSaver::SystemAllows(), true);

    // The setting is true before the loop, so each of these values differs from the one before it
    // and each pass tests a real change.
    for (const bool allowed : {false, true, false}) {
        SCOPED_TRACE(allowed);
        saver.SetAllowed(allowed);
        app.RunFrame();
        EXPECT_EQ(ScreenSaver::SystemAllows(), allowed);
    }
    // With the video subsystem closed there is no setting to read, hence the empty optional, and
    // applying one reports failure.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(ScreenSaver::SystemAllows(), std::nullopt);
    EXPECT_FALSE(ScreenSaver::ApplyToSystem(false));
}

TEST(ApplicationTest, RunEndsWhenTheWorldQuitsOrKeepGoingSaysNo) {
    engine::World world;
    ApplicationOptions options;
    options.headless = true;
    Application app(world, options);
    int asked = 0;
    // The question is put before each frame: calls one to three say yes, the fourth says no, so
    // three frames run.
    EXPECT_EQ(app.Run([&] { return ++asked <= 3; }), 3);
    world.AddPhaseHandler(engine::FramePhase::Update, [&] {
        // The second Run carries on from frame 3. Quitting in frame 6 still lets that frame finish
        // and count, so this Run returns 3 and framesRun, which adds up over both runs, gives 6.
        if (world.GetClock().frameCount() == 6) {
            world.Quit();
        }
    });
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.framesRun(), 6);
}

// Needs a display (the tests/scripts suite runs it under a virtual one); skipped without.
TEST(WindowedApplicationTest, TheSoundDeviceOpensOnlyOnceTheFirstFrameIsOnTheScreen) {
    if (!Window::DisplayAvailable(nullptr)) {
        GTEST_SKIP() << "no display";
    }
    // Declared before the world and the application, so it is destroyed after them and the old
    // audio driver comes back once they are gone.
    EnvOverride env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    engine::World world;
    Application app(world);
    ASSERT_TRUE(app.Open()) << app.headlessReason();
    auto& audio = world.Extension<engine::audio::AudioSystem>();
    EXPECT_FALSE(app.audioOpen());
    // A non-null pointer here means that the silent back end is in use; it turns null once a real
    // device has taken its place.
    EXPECT_NE(audio.nullBackend(), nullptr);
    bool nullDuringFirstFrame = false;
    world.AddPhaseHandler(engine::FramePhase::Update, [&] {
        // Latches true, so a later frame could not wipe out what the first one saw. The handler
        // runs inside the frame, before the device opens at its end.
        nullDuringFirstFrame = nullDuringFirstFrame || audio.nullBackend() != nullptr;
    });
    // Without pacing the frame does not wait for its share of the target frame rate.
    app.SetPaced(false);
    EXPECT_TRUE(app.RunFrame());
    EXPECT_TRUE(nullDuringFirstFrame);
    EXPECT_TRUE(app.audioOpen());
    EXPECT_EQ(audio.nullBackend(), nullptr);
    // Closing hands the audio system back to the null back end, so the world can still be used
    // after it.
    app.Close();
    EXPECT_FALSE(app.audioOpen());
    EXPECT_NE(audio.nullBackend(), nullptr);
}

TEST(WindowedApplicationTest, AskedForTheSoundDeviceWaitsForTheCall) {
    if (!Window::DisplayAvailable(nullptr)) {
        GTEST_SKIP() << "no display";
    }
    EnvOverride env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    engine::World world;
    ApplicationOptions options;
    options.audioWhenAsked = true;
    options.maxFrames = 3;
    Application app(world, options);
    // The early call is not remembered either: after Open and three frames the device is still
    // closed, and it takes the later call to open it.
    app.OpenAudio();  // no window yet: nothing to open for
    ASSERT_TRUE(app.Open()) << app.headlessReason();
    app.SetPaced(false);
    EXPECT_EQ(app.Run(), 3);
    auto& audio = world.Extension<engine::audio::AudioSystem>();
    EXPECT_FALSE(app.audioOpen());
    EXPECT_NE(audio.nullBackend(), nullptr);
    app.OpenAudio();
    EXPECT_TRUE(app.audioOpen());
    EXPECT_EQ(audio.nullBackend(), nullptr);
}

// A loaded machine's window frames still move the world on by the fixed dt, with no wait between them.
TEST(WindowedApplicationTest, AFixedWindowDtStepsEveryFrameByItUnpaced) {
    if (!Window::DisplayAvailable(nullptr)) {
        GTEST_SKIP() << "no display";
    }
    EnvOverride env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    engine::World world;
    world.SetTargetFrameRate(1);  // paced, 20 frames would take twenty seconds
    ApplicationOptions options;
    options.audio = false;
    options.fixedWindowDt = true;
    options.headlessDt = 0.125f;
    // Smaller than the fixed dt on purpose: the cap on a frame's length must not cut the fixed
    // step down to 0.01.
    options.maxDt = 0.01f;
    options.maxFrames = 20;
    Application app(world, options);
    ASSERT_TRUE(app.Open()) << app.headlessReason();
    world.AddPhaseHandler(engine::FramePhase::Update,
                          [&] { EXPECT_EQ(world.GetClock().deltaTime(), 0.125f); });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(app.Run(), 20);
    // Half of what a paced run would take, which leaves a slow machine plenty of room and still
    // catches waiting between frames.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // 0.125 and its multiples are exact in binary, so 20 * 0.125 can be compared with 2.5 without
    // a tolerance.
    EXPECT_EQ(world.GetClock().realtimeSinceStartup(), 2.5f);
}

TEST(ApplicationTest, TargetFrameRateComesFromTheWorld) {
    engine::World world;
    ApplicationOptions options;
    options.defaultFrameRate = 60;
    Application app(world, options);
    // The default from the options holds until the world sets a rate of its own.
    EXPECT_EQ(app.targetFrameRate(), 60);
    world.SetTargetFrameRate(30);
    EXPECT_EQ(app.targetFrameRate(), 30);
}

TEST(EventPumpTest, HandsEventsOnAndNotesAQuitRequest) {
    EventPump pump;
    std::vector<Uint32> seen;
    pump.events().Add([&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    pump.Dispatch(key);
    EXPECT_FALSE(pump.quitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Closing the window arrives as a window event, not as SDL_QUIT. It has to raise the quit
    // request and still reach the listeners like any other event.
    pump.Dispatch(close);
    EXPECT_TRUE(pump.quitRequested());
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_WINDOWEVENT}));
    pump.ClearQuitRequest();
    EXPECT_FALSE(pump.quitRequested());
}

}  // namespace

TEST(ApplicationTest, TheWindowsFocusEventsSetTheWorldsFocus) {
    engine::World world;
    ApplicationOptions options;
    options.headless = true;
    Application app(world, options);
    auto& focus = world.Extension<engine::services::ApplicationFocus>();
    std::vector<bool> changes;
    focus.Changed.Add([&](bool focused) { changes.push_back(focused); });
    // Feeds the event straight into the application's pump, so focus can be tested without a
    // window or a desktop.
    const auto send = [&](Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        app.events().Dispatch(event);
    };
    EXPECT_TRUE(focus.HasFocus()) << "focused until told otherwise";
    send(SDL_WINDOWEVENT_FOCUS_GAINED);  // the window's first focus: no change
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(focus.HasFocus());
    send(SDL_WINDOWEVENT_MOVED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(focus.HasFocus());
    // Four events lead to two notifications: gaining focus while focused and moving the window are
    // not changes.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}
