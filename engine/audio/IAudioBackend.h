#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

using VoiceId = std::uint64_t;

// What a voice starts with. Gain is the final linear factor (source volume, one-shot scale, groups, mute).
struct VoiceStart {
    float gain = 1.0f;
    bool loop = false;
    float startSeconds = 0.0f;
    bool oneShot = false;
};

// Where voices go. The engine keeps each voice's position itself, so every back end agrees on what is
// playing; a back end only makes (or records) the sound.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual void StartVoice(VoiceId voice, const AudioClipPtr& clip, const VoiceStart& start) = 0;
    virtual void SetVoiceGain(VoiceId voice, float gain) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    // Once a frame, after the sources have moved on.
    virtual void Update() {}
};

}  // namespace engine::audio
