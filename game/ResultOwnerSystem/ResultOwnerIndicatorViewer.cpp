/*
 * Turns the timer's seconds-left event into the fill and text that the display reads, and moves
 * the alpha by a tween. Init binds one timer at a time. After that, each EstimateChanged refreshes
 * the values, while Show and Hide share a single fade, so a new one replaces whatever was running.
 */
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/ResultOwnerSystem/Timer.h"

namespace ResultOwnerSystem {

void ResultOwnerIndicatorViewer::Init(Timer& timer) {
    // Drops the handler of an earlier timer first, so a second Init does not leave two timers
    // writing to the same fields.
    Unsubscribe();
    _timer = &timer;
    _estimateHandler =
        timer.EstimateChanged().Add([this](float secondsLeft) { OnEstimateChanged(secondsLeft); });
    _fillAmount = 0.0f;
    Hide(0.0f, true);
}

void ResultOwnerIndicatorViewer::OnEstimateChanged(float secondsLeft) {
    const float cooldown = _timer != nullptr ? _timer->Cooldown() : 0.0f;
    // With a cooldown of 5 and 2 seconds left the fill is 1 - 0.4 = 0.6. A zero cooldown would
    // divide by zero, so it counts as full.
    _fillAmount = cooldown != 0.0f ? 1.0f - secondsLeft / cooldown : 1.0f;
    _secondsLeft = std::max(secondsLeft, 0.0f);
}

std::string ResultOwnerIndicatorViewer::CooldownText() const {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(_secondsLeft));
    return text;
}

void ResultOwnerIndicatorViewer::Show(float duration) {
    FadeTo(1.0f, duration);
    if (_isEnabledEffect && _cooldownEffect != nullptr) {
        _cooldownEffect->Play();
    }
}

void ResultOwnerIndicatorViewer::Hide(float duration, bool immediate) {
    // A fade still running would overwrite the alpha set in the immediate case below.
    _fade.Kill();
    if (_isEnabledEffect && _cooldownEffect != nullptr) {
        _cooldownEffect->Stop();
    }
    if (immediate) {
        _alpha = 0.0f;
    } else {
        FadeTo(0.0f, duration);
    }
}

void ResultOwnerIndicatorViewer::EnabledEffect(bool enabled) {
    _isEnabledEffect = enabled;
    if (_cooldownEffect == nullptr) {
        return;
    }
    if (enabled) {
        _cooldownEffect->Play();
    } else {
        _cooldownEffect->Stop();
    }
}

void ResultOwnerIndicatorViewer::FadeTo(float alpha, float duration) {
    _fade.Kill();
    _fade = engine::tween::To<float>([this] { return _alpha; }, [this](const float& v) { _alpha = v; }, alpha,
                                     duration)
                .SetLink(gameObject());
}

void ResultOwnerIndicatorViewer::Unsubscribe() {
    if (_timer != nullptr) {
        _timer->EstimateChanged().Remove(_estimateHandler);
        _timer = nullptr;
    }
}

void ResultOwnerIndicatorViewer::OnDestroy() {
    _fade.Kill();
    // The timer belongs to the holder on the same object and goes with it.
    _timer = nullptr;
}

}  // namespace ResultOwnerSystem
