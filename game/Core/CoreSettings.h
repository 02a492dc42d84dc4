#pragma once

#include <utility>

#include "engine/core/Template.h"
#include "game/Core/TargetFrameRate.h"
#include "game/SheetParser/ESheet.h"

// The start-up settings asset, loaded from the resources under "CoreSettings" by the start hook and set on
// the bootstrapper of the bootstrap scene (the same object).
class CoreSettings {
public:
    static constexpr const char* kResourceName = "CoreSettings";

    TargetFrameRate frameRate() const { return _frameRate; }
    void SetFrameRate(TargetFrameRate value) { _frameRate = value; }
    // 60 for Frame_Rate_60, else 30.
    int TargetFrameRateValue() const { return _frameRate == TargetFrameRate::Frame_Rate_60 ? 60 : 30; }

    bool fpsCounterEnabled() const { return _fpsCounterEnabled; }
    void SetFpsCounterEnabled(bool value) { _fpsCounterEnabled = value; }
    const engine::Template& fpsCounter() const { return _fpsCounter; }
    void SetFpsCounter(engine::Template value) { _fpsCounter = std::move(value); }

    // On: the device's own sleep setting applies; off: the screen never sleeps.
    bool enableSleep() const { return _enableSleep; }
    void SetEnableSleep(bool value) { _enableSleep = value; }

    bool enableGoogleSheet() const { return _enableGoogleSheet; }
    void SetEnableGoogleSheet(bool value) { _enableGoogleSheet = value; }
    GoogleSpreadsheets::ESheet sheetsUpdate() const { return _sheetsUpdate; }
    void SetSheetsUpdate(GoogleSpreadsheets::ESheet value) { _sheetsUpdate = value; }

    // Holds the game scene back for at least valueDelayFrame frames of its load.
    bool useDelayLoad() const { return _useDelayLoad; }
    void SetUseDelayLoad(bool value) { _useDelayLoad = value; }
    int valueDelayFrame() const { return _valueDelayFrame; }
    void SetValueDelayFrame(int value) { _valueDelayFrame = value; }

    // Run-time only: set by the start hook.
    bool IsCoreStart = false;

private:
    TargetFrameRate _frameRate = TargetFrameRate::Frame_Rate_30;
    bool _fpsCounterEnabled = false;
    engine::Template _fpsCounter;
    bool _enableSleep = false;
    bool _enableGoogleSheet = false;
    GoogleSpreadsheets::ESheet _sheetsUpdate = GoogleSpreadsheets::ESheet::None;
    bool _useDelayLoad = false;
    int _valueDelayFrame = 120;
};
