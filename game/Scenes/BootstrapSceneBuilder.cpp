/*
 * Fills the bootstrap scene in one call: the pointer feed first, then the splash screen, then the
 * bootstrapper with its settings and sheet import.
 */
#include "game/Scenes/BootstrapSceneBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/Core/Bootstrapper.h"
#include "game/Core/InputSystem/UiPointerFeed.h"
#include "game/Scenes/SplashScreenBuilder.h"

BootstrapSceneBuilder::BootstrapSceneBuilder(std::shared_ptr<CoreSettings> coreSettings,
                                             GoogleSpreadsheets::SheetImport sheetImport)
    : _coreSettings(std::move(coreSettings)), _sheetImport(std::move(sheetImport)) {}

void BootstrapSceneBuilder::operator()(engine::Scene& scene) const {
    // From now on fingers and the mouse reach the UI.
    engine::World::Current().Extension<UiPointerFeed>();
    SplashScreenBuilder::Build(scene);

    // Works on a local pointer because the call is const: the move into Init empties only this
    // one, and the builder keeps what it was given.
    std::shared_ptr<CoreSettings> settings = _coreSettings;
    if (settings == nullptr) {
        // Not owned: the resources keep the asset for the world's life.
        settings = std::shared_ptr<CoreSettings>(
            std::shared_ptr<void>(), engine::Resources::Load<CoreSettings>(CoreSettings::kResourceName));
    }
    auto& bootstrapper = scene.CreateGameObject("Bootstrapper").AddComponent<Bootstrapper>();
    bootstrapper.Init(std::move(settings));
    // Passed as a copy, so the builder still holds its own import afterwards.
    bootstrapper.SetSheetImport(_sheetImport);
}
