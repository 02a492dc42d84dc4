#pragma once

#include "engine/haptics/HapticPreset.h"

namespace engine {
class World;
}

namespace engine::haptics {

// Plays haptic pulses, subject to one global switch. The desktop has no motor: a pulse is only counted,
// with its preset and the real time it played at. Reach it with world.Extension<HapticsService>().
class HapticsService {
public:
    explicit HapticsService(engine::World& world);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    // Does nothing while switched off.
    void Play(HapticPreset preset);

    int pulseCount() const { return _pulseCount; }
    // Real seconds since start-up of the last pulse; -1 before the first.
    float lastPulseTime() const { return _lastPulseTime; }
    HapticPreset lastPreset() const { return _lastPreset; }

private:
    engine::World& _world;
    bool _enabled = true;
    int _pulseCount = 0;
    float _lastPulseTime = -1.0f;
    HapticPreset _lastPreset = HapticPreset::LightImpact;
};

}  // namespace engine::haptics
