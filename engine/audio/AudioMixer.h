#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine::audio {

// A tree of groups under "Master", with volume parameters exposed by name in decibels.
// Groups live as long as their mixer; sources keep plain pointers to them.
class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr const char* kMasterGroup = "Master";
    static constexpr const char* kSfxGroup = "SFX";
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kSfxVolume = "SFXVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";

    explicit AudioMixer(std::string name = "Mixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The game's layout: Master with SFX and Music below it, each volume exposed.
    static std::unique_ptr<AudioMixer> CreateDefault();

    const std::string& Name() const { return _name; }
    AudioMixerGroup& Master() { return *_groups.front(); }
    // Throws when the name is taken or the parent belongs to another mixer.
    AudioMixerGroup& CreateGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;

    // Makes the group's volume readable and writable under the parameter name.
    void ExposeParameter(const std::string& parameter, AudioMixerGroup& group);
    // False when no such parameter is exposed (nothing changes then).
    bool SetFloat(const std::string& parameter, float valueDb);
    bool GetFloat(const std::string& parameter, float& valueDb) const;
    std::optional<float> GetFloat(const std::string& parameter) const;

    // -80 dB and below is silence; otherwise 10^(dB/20).
    static float DbToLinear(float db);
    // 0 and below gives -80 dB.
    static float LinearToDb(float linear);

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, AudioMixerGroup*> _parameters;
};

}  // namespace engine::audio
