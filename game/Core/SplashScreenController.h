#pragma once

#include "engine/core/Ref.h"
#include "game/Core/ProgressBar.h"
#include "game/Core/Singleton.h"

// The splash screen that covers start-up and every reload of the game scene. It sits, active, in the
// bootstrap scene, so the singleton accessor finds it there.
class SplashScreenController : public Singleton<SplashScreenController> {
public:
    void Init(ProgressBar* progressBar) { _progressBar = progressBar; }
    ProgressBar* progressBar() const { return _progressBar.Get(); }

    // Shows or hides the splash screen's object.
    void SetScreenActive(bool value);
    bool screenActive() const;
    // Shows or hides the bar's object.
    void SetProgressBarActive(bool value);
    // ProgressBar::ChangeValue.
    void ChangeValueProgress(float value);

private:
    engine::Ref<ProgressBar> _progressBar;
};
