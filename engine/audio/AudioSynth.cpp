/*
 * Computes mono sample arrays and wraps each in a new AudioClip. Tone is a Sweep with equal ends,
 * and Sweep feeds a running phase to Oscillator; NoiseBurst uses a small integer generator
 * instead. These fade their edges, while Sequence and Mix combine finished clips, skip null ones
 * and add no fade of their own.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr float kFadeSeconds = 0.005f;

int SampleCountFor(float seconds) {
    // Negative durations count as 0, which leads to an empty clip rather than a huge size after
    // the cast to an unsigned type.
    return std::max(0, static_cast<int>(std::lround(std::max(0.0f, seconds) * AudioClip::kDefaultFrequency)));
}

// Fades the first and last few milliseconds.
void ApplyFades(std::vector<float>& samples) {
    // Capped at half the clip so the two ramps never overlap. A clip of 10 samples gets at most 5
    // steps, with gains 0, 0.2, 0.4, 0.6 and 0.8 from each end inwards; a single sample is left as
    // it is.
    const int fade = std::min(static_cast<int>(samples.size()) / 2, SampleCountFor(kFadeSeconds));
    for (int i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples[static_cast<std::size_t>(i)] *= gain;
        samples[samples.size() - 1 - static_cast<std::size_t>(i)] *= gain;
    }
}

}  // namespace

float AudioSynth::Oscillator(Waveform waveform, double phase) {
    // Phase counts cycles, and floor keeps p in the range from 0 up to 1 for negative phases too:
    // -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Waveform::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way,
            // so the two halves meet without a jump.
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Waveform::Saw:
            return static_cast<float>(2.0 * p - 1.0);
    }
    return 0.0f;
}

AudioClipPtr AudioSynth::Tone(const std::string& name, float frequencyHz, float seconds, Waveform waveform,
                              float volume) {
    return Sweep(name, frequencyHz, frequencyHz, seconds, waveform, volume);
}

AudioClipPtr AudioSynth::Sweep(const std::string& name, float fromHz, float toHz, float seconds,
                               Waveform waveform, float volume) {
    const int count = SampleCountFor(seconds);
    std::vector<float> samples(static_cast<std::size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 on the first sample to 1 on the last; a single sample would otherwise divide
        // by zero. A sweep from 440 to 880 is at 660 halfway.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const double hz = fromHz + (toHz - fromHz) * t;
        samples[static_cast<std::size_t>(i)] = volume * Oscillator(waveform, phase);
        // Adds up the cycles passed at each sample's own frequency. Multiplying the current
        // frequency by the elapsed time instead would bend the glide and overshoot the target
        // pitch.
        phase += hz / AudioClip::kDefaultFrequency;
    }
    ApplyFades(samples);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

AudioClipPtr AudioSynth::NoiseBurst(const std::string& name, float seconds, std::uint32_t seed,
                                    float volume) {
    const int count = SampleCountFor(seconds);
    std::vector<float> samples(static_cast<std::size_t>(count));
    // Shifts and xors can never leave a state of 0, so a zero seed would give a constant instead
    // of noise.
    std::uint32_t state = seed == 0 ? 0x9e3779b9u : seed;
    for (int i = 0; i < count; ++i) {
        // xorshift32: cheap and the same everywhere.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the full 32-bit range onto -1 to 1.
        const float white = static_cast<float>(state) / 4294967295.0f * 2.0f - 1.0f;
        // The factor is applied twice below, so the level falls quickly: halfway through, 0.5
        // squared leaves a quarter of the volume.
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(std::max(1, count));
        samples[static_cast<std::size_t>(i)] = volume * white * decay * decay;
    }
    ApplyFades(samples);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

AudioClipPtr AudioSynth::Sequence(const std::string& name, const std::vector<AudioClipPtr>& parts) {
    std::vector<float> samples;
    for (const auto& part : parts) {
        if (part) {
            samples.insert(samples.end(), part->Samples().begin(), part->Samples().end());
        }
    }
    return std::make_shared<AudioClip>(name, std::move(samples));
}

AudioClipPtr AudioSynth::Mix(const std::string& name, const std::vector<AudioClipPtr>& parts) {
    std::size_t length = 0;
    for (const auto& part : parts) {
        if (part) {
            length = std::max(length, part->Samples().size());
        }
    }
    // As long as the longest part; shorter ones add to its beginning and leave the rest untouched.
    std::vector<float> samples(length, 0.0f);
    for (const auto& part : parts) {
        if (!part) {
            continue;
        }
        for (std::size_t i = 0; i < part->Samples().size(); ++i) {
            samples[i] += part->Samples()[i];
        }
    }
    // Clamps only after all parts are summed, so their order hardly matters: 0.8 + 0.8 - 0.8 gives
    // 0.8, where clamping at each step would give 0.2.
    for (float& s : samples) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return std::make_shared<AudioClip>(name, std::move(samples));
}

}  // namespace engine::audio
