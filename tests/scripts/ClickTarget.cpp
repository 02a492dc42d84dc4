// A window with one button, driven like the game: it prints its UI listing and reads the control channel
// (the game's own ControlSession), and prints "clicked <name>" when a button takes a click. The click check
// drives it to prove the listing, the channel and the click's way through SDL's events into the UI.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/game/ControlSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Core/InputSystem/UiPointerFeed.h"

int main() {
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    engine::World world;
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::render::Camera>();
    camera.SetMainCameraTag(true);

    // Laid out for 1080 x 1920 and shown in the 540 x 960 window: one canvas unit is half a window pixel.
    engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Screen");
    for (const auto& [name, y] : {std::pair{"Press", 400.0f}, std::pair{"Other", -400.0f}}) {
        engine::ui::Button& button =
            engine::ui::UiFactory::CreateButton(canvas.transform(), name, name, {400, 200});
        engine::ui::RectTransform::Of(button.gameObject()).SetAnchoredPosition({-200.0f, y});
        button.onClick().AddListener([name] { std::cout << "clicked " << name << "\n" << std::flush; });
    }

    engine::platform::ApplicationOptions options;
    options.audio = false;
    // A bound for a target left behind by a check that died, far beyond what a slow machine needs: the check
    // itself ends it with "quit".
    options.maxFrames = 60 * 60 * 10;
    engine::platform::Application app(world, options);
    if (!app.Open()) {
        std::fprintf(stderr, "No window: %s\n", app.headlessReason().c_str());
        return 1;
    }
    engine::input::SdlInputSource input(engine::input::InputSystem::Current(), app.events().events());
    world.Extension<UiPointerFeed>();
    runeclash::ControlSession control(world, std::cout, {true, true, false});
    control.SetWindow(app.window()->sdlWindow());
    app.Run([&] { return control.Frame(nullptr); });
    app.Close();
    return 0;
}
