/*
 * Passes calls on to the splash object and its progress bar; without a bar the two bar calls do
 * nothing, so callers need no check of their own.
 */
#include "game/Core/SplashScreenController.h"

#include "engine/core/GameObject.h"

void SplashScreenController::SetScreenActive(bool value) {
    gameObject().SetActive(value);
}

bool SplashScreenController::screenActive() const {
    return gameObject().activeSelf();
}

void SplashScreenController::SetProgressBarActive(bool value) {
    if (ProgressBar* bar = _progressBar.Get()) {
        bar->gameObject().SetActive(value);
    }
}

void SplashScreenController::ChangeValueProgress(float value) {
    if (ProgressBar* bar = _progressBar.Get()) {
        bar->ChangeValue(value);
    }
}
