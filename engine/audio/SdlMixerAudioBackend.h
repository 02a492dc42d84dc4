#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine::audio {

// Sound through SDL2_mixer: one mixer channel per voice, one chunk per clip, converted once to the
// device's format. In engine_audio_sdl.
class SdlMixerAudioBackend : public IAudioBackend {
public:
    // Opens the default output device; nullptr (and the reason in error) when there is none.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* error = nullptr);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void StartVoice(VoiceId voice, const AudioClipPtr& clip, const VoiceStart& start) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void StopVoice(VoiceId voice) override;
    void Update() override;

    int DeviceFrequency() const { return _frequency; }
    int ActiveVoiceCount() const { return static_cast<int>(_voices.size()); }

private:
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
        std::unique_ptr<Chunk> tail;  // the part after a start offset, played once
        bool loopAfterTail = false;
    };

    SdlMixerAudioBackend(int frequency, std::uint16_t format, int channels);
    std::unique_ptr<Chunk> MakeChunk(const AudioClip& clip, int firstSample) const;
    Chunk& FullChunk(const AudioClipPtr& clip);
    int FreeChannel();
    static void FreeChunk(Chunk& chunk);

    int _frequency;
    std::uint16_t _format;
    int _channels;
    int _channelCount = 0;
    std::map<const AudioClip*, std::pair<AudioClipPtr, std::unique_ptr<Chunk>>> _chunks;
    std::map<VoiceId, Voice> _voices;
    std::vector<bool> _channelUsed;
};

}  // namespace engine::audio
