#pragma once

#include <string>

namespace engine::audio {

class AudioMixer;

// One bus of a mixer. Its gain applies to everything routed to it and to its child groups.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    AudioMixerGroup* Parent() const { return _parent; }

    float VolumeDb() const { return _volumeDb; }
    void SetVolumeDb(float db) { _volumeDb = db; }

    // This group's gain times its ancestors' gains, as a linear factor.
    float EffectiveGain() const;

private:
    AudioMixer* _mixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0.0f;
};

}  // namespace engine::audio
