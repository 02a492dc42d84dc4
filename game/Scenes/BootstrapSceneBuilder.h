#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "game/Core/CoreSettings.h"
#include "game/SheetParser/SheetImport.h"

// The bootstrap scene, first in the build list; it stays loaded beneath the game for the whole run: the
// splash screen and the bootstrapper, which loads the game scene behind it.
class BootstrapSceneBuilder {
public:
    static constexpr const char* kSceneName = "[Velto]Bootstrapper";

    // The bootstrapper's start-up settings (the resources' "CoreSettings" when none is given) and its way
    // into the spreadsheet import (none yet).
    explicit BootstrapSceneBuilder(std::shared_ptr<CoreSettings> coreSettings = nullptr,
                                   GoogleSpreadsheets::SheetImport sheetImport = {});

    void operator()(engine::Scene& scene) const;

private:
    std::shared_ptr<CoreSettings> _coreSettings;
    GoogleSpreadsheets::SheetImport _sheetImport;
};
