#pragma once

#include "engine/di/IInjectable.h"
#include "engine/haptics/HapticPreset.h"
#include "game/Core/Singleton.h"

class GameSettings;

// Plays the light haptic pulse, at most once per _cooldown seconds of real time: the time left falls by the
// real frame time each frame, and a pulse plays only once it is below 0, so none plays before the first frame
// has passed. The vibration switch is the haptics service's own.
class HapticManager final : public Singleton<HapticManager>, public engine::di::IInjectable {
public:
    static constexpr const char* kOnVibrationParam = "OnVibration";

    void InjectFrom(engine::di::Container& container) override;
    // The switch takes the saved "OnVibration".
    void Inject(GameSettings* settings);

    // Every caller passes engine::haptics::HapticPreset::LightImpact.
    void PlayLightHaptic(engine::haptics::HapticPreset preset);
    bool IsVibration() const;
    void SetIsVibration(bool value);

    float CurrentCooldown() const { return _currentCooldown; }

    void Update() override;

private:
    float _currentCooldown = 0.0f;
    float _cooldown = 0.2f;
};
