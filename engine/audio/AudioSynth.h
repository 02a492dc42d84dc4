#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Waveform.h"

namespace engine::audio {

// Builds clips from arithmetic, so the game needs no sound files. Every clip gets a short fade in and out
// so it starts and ends without a click. Results depend only on the arguments.
class AudioSynth {
public:
    static AudioClipPtr Tone(const std::string& name, float frequencyHz, float seconds,
                             Waveform waveform = Waveform::Sine, float volume = 0.5f);
    // Pitch glides from one frequency to the other over the clip.
    static AudioClipPtr Sweep(const std::string& name, float fromHz, float toHz, float seconds,
                              Waveform waveform = Waveform::Sine, float volume = 0.5f);
    // White noise that decays to silence, from its own seeded generator.
    static AudioClipPtr NoiseBurst(const std::string& name, float seconds, std::uint32_t seed = 1,
                                   float volume = 0.5f);
    // The clips one after another.
    static AudioClipPtr Sequence(const std::string& name, const std::vector<AudioClipPtr>& parts);
    // The clips on top of one another, clamped to [-1, 1].
    static AudioClipPtr Mix(const std::string& name, const std::vector<AudioClipPtr>& parts);

    static float Oscillator(Waveform waveform, double phase);
};

}  // namespace engine::audio
