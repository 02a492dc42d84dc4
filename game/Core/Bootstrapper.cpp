/*
 * Runs start-up as a chain of coroutines on one component. Start applies the device settings and
 * launches LoadSequence, which awaits the optional sheet import and then the scene load, so the
 * game scene is loaded after the import has ended. The start hook must have marked the settings
 * beforehand, because LoadSequence stops early without that mark. Frame waits use a token tied to
 * the destruction of this component.
 */
#include "game/Core/Bootstrapper.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/async/Waits.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/Core/ApplicationInfo.h"
#include "game/Core/SplashScreenController.h"

void Bootstrapper::BeforeFirstSceneLoad() {
    // LoadSequence reads this flag to decide whether to load the game scene. Without the asset
    // there is nothing to mark.
    if (CoreSettings* settings = engine::Resources::Load<CoreSettings>(CoreSettings::kResourceName)) {
        settings->IsCoreStart = true;
    }
}

void Bootstrapper::InjectFrom(engine::di::Container& container) {
    _googleSheetParser = container.TryResolve<GoogleSpreadsheets::IGoogleSheetParser>();
}

void Bootstrapper::Start() {
    // Without settings from Init these defaults give 30 frames per second and a screen that never
    // sleeps.
    const CoreSettings defaults;
    const CoreSettings& settings = _coreSettings != nullptr ? *_coreSettings : defaults;
    gameObject().world().SetTargetFrameRate(settings.TargetFrameRateValue());
    ApplicationInfo::Current().SetSleepTimeout(settings.enableSleep() ? ApplicationInfo::kSystemSetting
                                                                      : ApplicationInfo::kNeverSleep);
    // Nothing waits for it; an error that escapes goes to the unobserved-error report.
    LoadSequence().Forget();
}

engine::async::Task<> Bootstrapper::LoadSequence() {
    const engine::async::CancellationToken token = engine::async::GetCancellationTokenOnDestroy(*this);
    // Holding a shared pointer keeps the settings alive across the awaits below. The fallback
    // object has IsCoreStart false, so a bootstrapper without settings takes the early exit.
    const std::shared_ptr<CoreSettings> settings =
        _coreSettings != nullptr ? _coreSettings : std::make_shared<CoreSettings>();
    engine::SceneManager& scenes = gameObject().world().Scenes();

    // This comes before the IsCoreStart check, so the counter also appears when the sequence stops
    // early.
    if (settings->fpsCounterEnabled() && settings->fpsCounter().IsValid()) {
        engine::Instantiate(settings->fpsCounter());
    }
    SplashScreenController* splash = SplashScreenController::Instance();
    // Without the start mark no scene is loaded: the splash is hidden and the bootstrapper removes
    // itself.
    if (!settings->IsCoreStart) {
        if (splash != nullptr) {
            splash->SetScreenActive(false);
        }
        engine::Object::Destroy(&gameObject());
        co_return;
    }
    if (splash != nullptr) {
        splash->SetScreenActive(true);
    }
    const engine::Scene* active = scenes.GetActiveScene();
    // With the active scene at build index 0 this loads index 1. The bootstrapper's own scene
    // supplies the index when no scene is active.
    const int next = (active != nullptr ? active->buildIndex() : gameObject().scene().buildIndex()) + 1;

    if (settings->enableGoogleSheet()) {
        engine::async::Task<> import = ImportSheets(settings->sheetsUpdate());
        co_await import;
    }
    engine::async::Task<> load = LoadNextScene(next, token);
    co_await load;

    // The additive load adds the scene beside the bootstrap scene, so it has to be made active
    // explicitly.
    if (engine::Scene* loaded = scenes.GetSceneByBuildIndex(next)) {
        scenes.SetActiveScene(*loaded);
    }
    // The singleton's instance may have changed while the load ran.
    if (SplashScreenController* now = SplashScreenController::Instance()) {
        now->SetScreenActive(false);
    }
    engine::Object::Destroy(&gameObject());
}

engine::async::Task<> Bootstrapper::ImportSheets(GoogleSpreadsheets::ESheet sheets) {
    if (!_sheetImport) {
        co_return;
    }
    // The catch takes in every exception, so a failed import cannot stop LoadSequence from
    // reaching the scene load.
    try {
        engine::async::Task<> import = _sheetImport(_googleSheetParser, sheets);
        co_await import;
    } catch (...) {
        // The game must still load: keep what the import wrote so far and the authored values for the rest.
        engine::async::ReportUnobservedError(std::current_exception());
    }
}

engine::async::Task<> Bootstrapper::LoadNextScene(int buildIndex, engine::async::CancellationToken token) {
    engine::SceneManager& scenes = gameObject().world().Scenes();
    // The copy keeps the settings alive while frames pass. Without settings the load is not
    // delayed.
    const std::shared_ptr<CoreSettings> settings = _coreSettings;
    const bool delayed = settings != nullptr && settings->useDelayLoad();
    std::shared_ptr<engine::AsyncOperation> operation =
        scenes.LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);

    if (delayed) {
        // Activation is held back before the first wait, so the scene cannot appear while the
        // frames are counted.
        operation->SetAllowSceneActivation(false);
        const int frames = settings->valueDelayFrame();
        int counter = 0;
        // Both conditions must be met to leave. With 120 frames and progress reaching 0.9 at frame
        // 40, the loop still runs to 120; a slower load keeps it going beyond 120.
        while (counter < frames || operation->progress() < 0.9f) {
            ++counter;
            // The bar follows the frame count, not the load: frame 60 of 120 shows 0.5, and it
            // stays at 1 if the load takes longer. Zero frames would divide by zero, so the bar
            // stays at 0.
            const float value =
                frames == 0
                    ? 0.0f
                    : std::clamp(static_cast<float>(counter) / static_cast<float>(frames), 0.0f, 1.0f);
            // The instance is looked up again every frame because it may change or disappear
            // between waits.
            if (SplashScreenController* splash = SplashScreenController::Instance()) {
                splash->ChangeValueProgress(value);
            }
            engine::async::Task<> frame = engine::async::NextFrame(token);
            co_await frame;
        }
        // Activation must be allowed before the loop below, which waits for the operation to be
        // done.
        operation->SetAllowSceneActivation(true);
    }
    while (!operation->isDone()) {
        // A delayed load has already filled the bar by frames, so the operation's own progress
        // must not overwrite it.
        if (!delayed) {
            if (SplashScreenController* splash = SplashScreenController::Instance()) {
                splash->ChangeValueProgress(std::clamp(operation->progress(), 0.0f, 1.0f));
            }
        }
        engine::async::Task<> frame = engine::async::NextFrame(token);
        co_await frame;
    }
    // Rethrowing ends LoadSequence at its await, before the new scene is made active and the
    // bootstrapper is destroyed.
    if (operation->error() != nullptr) {
        std::rethrow_exception(operation->error());
    }
}
