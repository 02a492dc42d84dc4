/*
 * Multiplies a bus's gain by that of each ancestor on every query, so a volume changed anywhere up
 * the chain counts at once, with no cached value to refresh.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine::audio {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : _mixer(&mixer), _name(std::move(name)), _parent(parent) {}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g != nullptr; g = g->_parent) {
        gain *= AudioMixer::DbToLinear(g->_volumeDb);
    }
    return gain;
}

}  // namespace engine::audio
