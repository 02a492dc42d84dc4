/*
 * Stamps each accepted pulse with the clock's real time and its preset, so both fields describe
 * the pulse counted last.
 */
#include "engine/haptics/HapticsService.h"

#include "engine/core/World.h"

namespace engine::haptics {

HapticsService::HapticsService(engine::World& world) : _world(world) {}

void HapticsService::Play(HapticPreset preset) {
    if (!_enabled) {
        return;
    }
    ++_pulseCount;
    _lastPulseTime = _world.GetClock().realtimeSinceStartup();
    _lastPreset = preset;
}

}  // namespace engine::haptics
