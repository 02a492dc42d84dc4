#pragma once

namespace engine::haptics {

// The pulses a phone can play; the game uses LightImpact.
enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

}  // namespace engine::haptics
