#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioSource;
}

namespace Velto::Runeclash::Sounds {

// Holds the sources listed in it as children of its object and mutes or unmutes them together; each frame a
// source that no longer plays leaves the list.
class SoundManagerComponent final : public engine::Component {
public:
    bool Mute() const { return _mute; }
    void SetMute(bool value);
    // Lists the source (once) and makes its object a child of this one; a null source is ignored.
    void AddAudioSources(engine::audio::AudioSource* source);
    // The listed sources still alive.
    std::vector<engine::audio::AudioSource*> ActiveAudioSources() const;

    void Update() override;

private:
    std::vector<engine::Ref<engine::audio::AudioSource>> _activeAudioSources;
    bool _mute = false;
};

}  // namespace Velto::Runeclash::Sounds
