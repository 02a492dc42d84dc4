/*
 * Keeps the samples and refuses a rate of zero or below, so Length never divides by zero.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine::audio {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _frequency(frequency) {
    if (frequency <= 0) {
        throw std::invalid_argument("AudioClip frequency must be positive");
    }
}

float AudioClip::Length() const {
    // 22050 samples at 44100 give 0.5 seconds.
    return static_cast<float>(_samples.size()) / static_cast<float>(_frequency);
}

}  // namespace engine::audio
