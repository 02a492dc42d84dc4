/*
 * Runs one coroutine from Start that loads the following scene on top of this one, activates it
 * and then destroys its own object.
 */
#include "game/Scenes/MinimalBootstrapper.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

void MinimalBootstrapper::Start() {
    // Nothing waits for it; an error that escapes goes to the unobserved-error report.
    LoadNextScene().Forget();
}

engine::async::Task<> MinimalBootstrapper::LoadNextScene() {
    engine::SceneManager& scenes = gameObject().world().Scenes();
    const int next = gameObject().scene().buildIndex() + 1;
    // Ties the wait to this component, so destroying it during the load cancels the wait. That is
    // also why the object is destroyed last.
    const auto token = engine::async::GetCancellationTokenOnDestroy(*this);
    co_await engine::async::WaitFor(scenes.LoadSceneAsync(next, engine::LoadSceneMode::Additive), token);
    if (engine::Scene* loaded = scenes.GetSceneByBuildIndex(next)) {
        scenes.SetActiveScene(*loaded);
    }
    engine::Object::Destroy(&gameObject());
}
