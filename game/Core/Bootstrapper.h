#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "game/Core/CoreSettings.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/SheetImport.h"

class SplashScreenController;

// The bootstrap scene's start-up: applies the frame rate and the screen's sleep setting, then, behind the
// splash, optionally refreshes the balance from the spreadsheet, loads the game scene (the next build index)
// additively, makes it the active scene and removes itself. The bootstrap scene stays loaded.
//
// The spreadsheet parser is an injected field: the project's IGoogleSheetParser when one is registered.
class Bootstrapper : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr const char* kBootstrapScene = "[Velto]Bootstrapper";

    // The start hook, before the first scene loads: marks the resources' "CoreSettings" asset as started.
    static void BeforeFirstSceneLoad();

    void Init(std::shared_ptr<CoreSettings> coreSettings) { _coreSettings = std::move(coreSettings); }
    // How the spreadsheet import runs; without one, an enabled import is skipped.
    void SetSheetImport(GoogleSpreadsheets::SheetImport import) { _sheetImport = std::move(import); }

    void InjectFrom(engine::di::Container& container) override;

    // 1. the target frame rate; 2. the sleep time-out; 3. the load sequence, which nothing waits for.
    void Start() override;

    const std::shared_ptr<CoreSettings>& coreSettings() const { return _coreSettings; }
    GoogleSpreadsheets::IGoogleSheetParser* googleSheetParser() const { return _googleSheetParser; }

private:
    engine::async::Task<> LoadSequence();
    // An error ending the import is reported and start-up goes on with the balance as it stands.
    engine::async::Task<> ImportSheets(GoogleSpreadsheets::ESheet sheets);
    engine::async::Task<> LoadNextScene(int buildIndex, engine::async::CancellationToken token);

    std::shared_ptr<CoreSettings> _coreSettings;
    GoogleSpreadsheets::IGoogleSheetParser* _googleSheetParser = nullptr;
    GoogleSpreadsheets::SheetImport _sheetImport;
};
