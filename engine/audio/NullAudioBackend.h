#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine::audio {

// Plays nothing and records what would have played, for headless runs and tests.
class NullAudioBackend : public IAudioBackend {
public:
    struct PlayRecord {
        VoiceId voice = 0;
        std::string clipName;
        float volume = 0.0f;  // the effective gain when it started
        bool loop = false;
        bool oneShot = false;
        float startSeconds = 0.0f;
    };

    void StartVoice(VoiceId voice, const AudioClipPtr& clip, const VoiceStart& start) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void StopVoice(VoiceId voice) override;

    // Every start, in order.
    const std::vector<PlayRecord>& Plays() const { return _plays; }
    // Voices started and not stopped, with their current gain.
    const std::map<VoiceId, float>& ActiveVoices() const { return _active; }
    int StopCount() const { return _stops; }
    void Clear();

private:
    std::vector<PlayRecord> _plays;
    std::map<VoiceId, float> _active;
    int _stops = 0;
};

}  // namespace engine::audio
