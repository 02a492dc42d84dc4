/*
 * Swaps the active game scene for a freshly loaded one while the splash is shown. LoadingScene
 * sets the shared flag and starts the Reload coroutine, whose guard clears the flag at the end.
 * The old scene is fully unloaded before the new one starts loading.
 */
#include "game/SceneLoader/SceneLoader.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/Core/SplashScreenController.h"
#include "game/Pool/PoolManager.h"

namespace {

// Clears the running flag however the reload ends.
struct ReloadGuard {
    std::shared_ptr<bool> flag;
    // Also runs when an exception leaves the coroutine or its frame is destroyed while suspended.
    ~ReloadGuard() { *flag = false; }
};

}  // namespace

void SceneLoader::LoadingScene(int index) {
    if (*_reloading) {
        return;
    }
    *_reloading = true;
    Reload(_reloading, index).Forget();
}

engine::async::Task<> SceneLoader::Reload(std::shared_ptr<bool> reloading, int index) {
    ReloadGuard guard{std::move(reloading)};
    engine::SceneManager& scenes = engine::World::Current().Scenes();

    PoolManager::ClearPool();
    if (SplashScreenController* splash = SplashScreenController::Instance()) {
        splash->SetScreenActive(true);
    }

    engine::Scene* active = scenes.GetActiveScene();
    // Copied before the bootstrap scene becomes active, since afterwards the active scene is no
    // longer the one to unload.
    const std::string noted = active != nullptr ? active->name() : std::string();
    if (engine::Scene* bootstrap = scenes.GetSceneByName(kBootstrapScene)) {
        scenes.SetActiveScene(*bootstrap);
    }
    if (noted != kBootstrapScene) {
        std::shared_ptr<engine::AsyncOperation> unload = scenes.UnloadSceneAsync(noted);
        co_await engine::async::WaitFor(unload);
    }
    std::shared_ptr<engine::AsyncOperation> load =
        scenes.LoadSceneAsync(index, engine::LoadSceneMode::Additive);
    co_await engine::async::WaitFor(load);

    if (engine::Scene* loaded = scenes.GetSceneByBuildIndex(index)) {
        scenes.SetActiveScene(*loaded);
    }
    // Looked up again rather than kept from above, because the splash may have changed during the
    // two waits.
    if (SplashScreenController* splash = SplashScreenController::Instance()) {
        splash->SetScreenActive(false);
    }
}
