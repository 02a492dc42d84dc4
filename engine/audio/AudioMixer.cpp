/*
 * Keeps a mixer's groups and a map from parameter names to them. SetFloat and GetFloat look a name
 * up and pass decibels to or from the group's volume, so a parameter stores no value of its own.
 * The two static helpers convert between decibels and linear gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::audio {

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    // Master() returns the front element, so this group has to be created first.
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, kMasterGroup, nullptr));
}

std::unique_ptr<AudioMixer> AudioMixer::CreateDefault() {
    auto mixer = std::make_unique<AudioMixer>("MainMixer");
    AudioMixerGroup& sfx = mixer->CreateGroup(kSfxGroup, &mixer->Master());
    AudioMixerGroup& music = mixer->CreateGroup(kMusicGroup, &mixer->Master());
    mixer->ExposeParameter(kMasterVolume, mixer->Master());
    mixer->ExposeParameter(kSfxVolume, sfx);
    mixer->ExposeParameter(kMusicVolume, music);
    return mixer;
}

AudioMixerGroup& AudioMixer::CreateGroup(const std::string& name, AudioMixerGroup* parent) {
    if (FindGroup(name) != nullptr) {
        throw std::invalid_argument("Mixer group already exists: " + name);
    }
    if (parent != nullptr && &parent->Mixer() != this) {
        throw std::invalid_argument("Mixer group parent belongs to another mixer: " + name);
    }
    // Without a parent the group goes under Master. Groups are held by pointer, so references
    // handed out earlier survive when the vector grows.
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, name, parent ? parent : &Master()));
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : _groups) {
        if (g->Name() == name) {
            return g.get();
        }
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& parameter, AudioMixerGroup& group) {
    if (&group.Mixer() != this) {
        throw std::invalid_argument("Mixer group belongs to another mixer: " + group.Name());
    }
    // Exposing a name again points it at the new group.
    _parameters[parameter] = &group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float valueDb) {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) {
        return false;
    }
    it->second->SetVolumeDb(valueDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& valueDb) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) {
        return false;
    }
    valueDb = it->second->VolumeDb();
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    float value = 0.0f;
    if (!GetFloat(parameter, value)) {
        return std::nullopt;
    }
    return value;
}

float AudioMixer::DbToLinear(float db) {
    if (db <= kSilenceDb) {
        return 0.0f;
    }
    // For example, -20 dB gives 0.1 and 0 dB gives 1.
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    if (linear <= 0.0f) {
        return kSilenceDb;
    }
    // The floor also catches tiny gains: 0.00001 would be -100 dB and comes back as -80.
    return std::max(kSilenceDb, 20.0f * std::log10(linear));
}

}  // namespace engine::audio
