#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ProjectContext.h"
#include "game/Core/Bootstrapper.h"
#include "game/Core/CoreSettings.h"
#include "game/Core/SplashScreenController.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildSettings.h"
#include "game/Scenes/BootstrapSceneBuilder.h"
#include "game/Scenes/SplashScreenBuilder.h"
#include "tests/support/WorldFixture.h"

namespace startup_test {

// Marks the game scene's content.
class GameMarker : public engine::Component {};

// A world with the bootstrap scene (splash and bootstrapper) and a small game scene after it, booted the way
// the game boots: resources, start hook, bootstrap scene.
class StartupFixture : public testing_support::WorldFixture {
protected:
    StartupFixture() {
        settings = std::make_shared<CoreSettings>();
        auto build = std::make_shared<Velto::Utility::BuildSettings>();
        build->Version.iosBuildNumber = "7";
        buildSettings = build;
        // Registered here and not in Boot, so version labels find it in tests that never boot. The
        // fixture keeps a pointer to the same object, and later changes are seen through both.
        engine::Resources::Register<Velto::Utility::BuildSettings>(
            Velto::Utility::BuildSettings::kResourceName, build);
    }

    // With registerSettings off the resources hold no "CoreSettings" (the bootstrapper still has its own).
    void Boot(bool registerSettings = true, engine::di::IInstaller* projectInstaller = nullptr) {
        if (registerSettings) {
            engine::Resources::Register<CoreSettings>(CoreSettings::kResourceName, settings);
        }
        if (projectInstaller != nullptr) {
            // Built before the scene is loaded, so that the installer's bindings exist when the
            // bootstrapper is made.
            world().Extension<engine::di::ProjectContext>().Build({projectInstaller});
        }
        // The order of the two entries fixes their build indices, and the tests rely on 0 and 1.
        scenes().AddToBuildList(BootstrapSceneBuilder::kSceneName, BootstrapSceneBuilder(settings, import));
        scenes().AddToBuildList("Game", [](engine::Scene& scene) {
            scene.CreateGameObject("GameContent").AddComponent<GameMarker>();
        });
        // The hook marks the registered settings, and the bootstrapper reads that mark, so the
        // hook has to run before the scene is loaded.
        Bootstrapper::BeforeFirstSceneLoad();
        scenes().LoadScene(0);
    }

    engine::SceneManager& scenes() { return world().Scenes(); }
    engine::Scene* BootstrapScene() { return scenes().GetSceneByName(BootstrapSceneBuilder::kSceneName); }
    engine::Scene* GameScene() { return scenes().GetSceneByName("Game"); }
    bool GameLoaded() { return GameScene() != nullptr; }
    bool GameActive() { return GameLoaded() && scenes().GetActiveScene() == GameScene(); }
    GameMarker* Game() { return scenes().FindObjectOfType<GameMarker>(); }
    // Lookup by name gives one scene at most; counting the loaded scenes also reveals a second
    // copy.
    int GameSceneCount() {
        int count = 0;
        for (int i = 0; i < scenes().sceneCount(); ++i) {
            count += scenes().GetSceneAt(i)->name() == "Game" ? 1 : 0;
        }
        return count;
    }
    Bootstrapper* Boots() { return scenes().FindObjectOfType<Bootstrapper>(true); }

    // Needs the bootstrap scene to be loaded, as the pointer to it is used unchecked. SplashShown
    // and Fill rely on this result in the same way.
    SplashScreenController* Splash() {
        for (engine::GameObject* root : BootstrapScene()->GetRootGameObjects()) {
            if (root->name() == SplashScreenBuilder::kObjectName) {
                return root->GetComponent<SplashScreenController>();
            }
        }
        return nullptr;
    }
    bool SplashShown() { return Splash()->screenActive(); }
    float Fill() { return Splash()->progressBar()->fill(); }

    // Steps until the game scene is active and the bootstrapper gone; the frames it took.
    int StepUntilStarted(int maxFrames = 400) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            // Both conditions are needed: without the start hook the bootstrapper removes itself
            // although no game scene is ever loaded.
            if (GameActive() && Boots() == nullptr) {
                return frame;
            }
        }
        // A negative result cannot be taken for a frame count, which starts at 1.
        return -1;
    }

    std::shared_ptr<CoreSettings> settings;
    std::shared_ptr<Velto::Utility::BuildSettings> buildSettings;
    // Handed to the bootstrap scene by Boot, so a test that replaces the import has to assign it
    // before that call.
    GoogleSpreadsheets::SheetImport import;
};

}  // namespace startup_test
