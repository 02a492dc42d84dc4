/*
 * Limits how often light haptic pulses reach the world's haptics service. Update counts the wait
 * down each frame and PlayLightHaptic restarts it, while the vibration switch is passed straight
 * through to the service.
 */
#include "game/HapticManager/HapticManager.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/haptics/HapticsService.h"
#include "game/GameSettings.h"

void HapticManager::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void HapticManager::Inject(GameSettings* settings) {
    if (settings == nullptr) {
        return;
    }
    // Without settings, or when the parameter is not a bool, the service keeps the switch it has.
    if (const auto value = settings->TryGetParam(kOnVibrationParam)) {
        if (const bool* on = std::get_if<bool>(&*value)) {
            SetIsVibration(*on);
        }
    }
}

void HapticManager::Update() {
    // No lower bound: a long quiet spell leaves the next pulse free at once.
    _currentCooldown -= engine::Time::unscaledDeltaTime();
}

void HapticManager::PlayLightHaptic(engine::haptics::HapticPreset preset) {
    // After a pulse, frames of 0.03 s leave 0.02 s after six and fall below 0 on the seventh,
    // which frees the next one. Calls in between are dropped, not queued. The wait restarts even
    // while vibration is off, as the switch is not looked at here.
    if (_currentCooldown < 0.0f) {
        _currentCooldown = _cooldown;
        gameObject().world().Extension<engine::haptics::HapticsService>().Play(preset);
    }
}

bool HapticManager::IsVibration() const {
    return gameObject().world().Extension<engine::haptics::HapticsService>().enabled();
}

void HapticManager::SetIsVibration(bool value) {
    gameObject().world().Extension<engine::haptics::HapticsService>().SetEnabled(value);
}
