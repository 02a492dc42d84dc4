/*
 * Keeps a list of sources so that they can be muted as a group. AddAudioSources fills it, SetMute
 * walks it, and Update prunes it. A source can be destroyed while listed, so the walks that use
 * one test Get for null first.
 */
#include "game/Sounds/SoundManagerComponent.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Velto::Runeclash::Sounds {

void SoundManagerComponent::SetMute(bool value) {
    _mute = value;
    for (const auto& listed : _activeAudioSources) {
        if (engine::audio::AudioSource* source = listed.Get()) {
            source->SetMute(value);
        }
    }
}

void SoundManagerComponent::AddAudioSources(engine::audio::AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    if (std::none_of(_activeAudioSources.begin(), _activeAudioSources.end(),
                     [source](const auto& listed) { return listed.Get() == source; })) {
        _activeAudioSources.emplace_back(source);
    }
    // Runs for a source already listed too, which brings it back if it was moved to another
    // parent.
    source->transform().SetParent(&transform());
}

std::vector<engine::audio::AudioSource*> SoundManagerComponent::ActiveAudioSources() const {
    std::vector<engine::audio::AudioSource*> alive;
    for (const auto& listed : _activeAudioSources) {
        if (engine::audio::AudioSource* source = listed.Get()) {
            alive.push_back(source);
        }
    }
    return alive;
}

void SoundManagerComponent::Update() {
    std::erase_if(_activeAudioSources, [](const auto& listed) {
        const engine::audio::AudioSource* source = listed.Get();
        // A source that is listed but not yet playing at the next Update is dropped as well, and
        // has to be added again.
        return source == nullptr || !source->isPlaying();
    });
}

}  // namespace Velto::Runeclash::Sounds
