#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace engine::render {
class ParticleSystem;
}

namespace ResultOwnerSystem {

class Timer;

// The countdown over a die: a fill of 1 - seconds left / cooldown, the seconds left with one decimal (never
// below zero), a fade in and out, and an optional looping effect (the Cooldown skill's).
class ResultOwnerIndicatorViewer final : public engine::Component {
public:
    ResultOwnerIndicatorViewer() = default;

    // Listens to the timer; the fill is 0 and the indicator hidden at once.
    void Init(Timer& timer);
    // Fades in over the duration (game time) and plays the effect when it is enabled.
    void Show(float duration);
    // Stops the effect when it is enabled, then fades out (at once when immediate).
    void Hide(float duration, bool immediate = false);
    void EnabledEffect(bool enabled);
    void RestartFillAmount() { _fillAmount = 0.0f; }

    float FillAmount() const { return _fillAmount; }
    // The seconds left as shown, "2.5"; made when asked, since the countdown changes every frame.
    std::string CooldownText() const;
    float Alpha() const { return _alpha; }
    bool IsEnabledEffect() const { return _isEnabledEffect; }

    void OnDestroy() override;

    // Authored.
    engine::render::ParticleSystem* _cooldownEffect = nullptr;

private:
    void OnEstimateChanged(float secondsLeft);
    void FadeTo(float alpha, float duration);
    void Unsubscribe();

    Timer* _timer = nullptr;
    engine::EventHandlerId _estimateHandler = 0;
    float _fillAmount = 0.0f;
    float _secondsLeft = 0.0f;
    float _alpha = 1.0f;
    bool _isEnabledEffect = false;
    engine::tween::Tween _fade;
};

}  // namespace ResultOwnerSystem
