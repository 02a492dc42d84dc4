/*
 * Plays voices on SDL_mixer channels that it assigns itself. StartVoice picks a channel and either
 * plays the clip's cached chunk or, for a start part-way in, a chunk made for that voice alone;
 * StopVoice gives both back. Chunks point into byte buffers owned here, so a channel has to be
 * halted before its chunk is freed. Update handles the one change a channel needs by itself, from
 * a tail to the looping clip.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kDefaultFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) {
            *error = Mix_GetError();
        }
        // Undoes the successful SDL_InitSubSystem, since no object exists yet whose destructor
        // would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Asks what was really opened, as it can differ from the request; MakeChunk converts to these
    // values.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(frequency, format, channels));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, std::uint16_t format, int channels)
    : _frequency(frequency), _format(format), _channels(channels) {
    _channelCount = Mix_AllocateChannels(32);
    _channelUsed.assign(static_cast<std::size_t>(_channelCount), false);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Silences all channels first, because the mixer reads the chunks' memory while they play. The
    // chunks go next, and the device is closed last.
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : _voices) {
        if (voice.tail) {
            FreeChunk(*voice.tail);
        }
    }
    for (auto& [clip, entry] : _chunks) {
        FreeChunk(*entry.second);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::FreeChunk(Chunk& chunk) {
    if (chunk.chunk != nullptr) {
        Mix_FreeChunk(chunk.chunk);
        chunk.chunk = nullptr;
    }
}

std::unique_ptr<SdlMixerAudioBackend::Chunk> SdlMixerAudioBackend::MakeChunk(const AudioClip& clip,
                                                                             int firstSample) const {
    auto result = std::make_unique<Chunk>();
    // An offset at or past the end leaves a count of 0 and returns a Chunk with a null pointer, as
    // a failed conversion does. Callers test for that before playing.
    const int first = std::clamp(firstSample, 0, clip.SampleCount());
    const int count = clip.SampleCount() - first;
    SDL_AudioCVT cvt;
    if (count <= 0 || SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.Frequency(), _format,
                                        static_cast<Uint8>(_channels), _frequency) < 0) {
        return result;
    }
    const int inBytes = count * static_cast<int>(sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // samples are 4000 bytes, and a len_mult of 2 makes that 8000.
    result->bytes.resize(static_cast<std::size_t>(inBytes) *
                         static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(result->bytes.data(), clip.Samples().data() + first, static_cast<std::size_t>(inBytes));
    cvt.buf = result->bytes.data();
    cvt.len = inBytes;
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        return result;
    }
    // When the formats already match, no conversion runs and len_cvt is not filled in, so the
    // input size counts.
    const int outBytes = cvt.needed != 0 ? cvt.len_cvt : inBytes;
    result->bytes.resize(static_cast<std::size_t>(outBytes));
    // The mixer keeps this pointer rather than a copy. It is therefore taken after the last
    // resize, and bytes must stay unchanged for as long as the chunk is in use.
    result->chunk = Mix_QuickLoad_RAW(result->bytes.data(), static_cast<Uint32>(outBytes));
    return result;
}

SdlMixerAudioBackend::Chunk& SdlMixerAudioBackend::FullChunk(const AudioClipPtr& clip) {
    auto it = _chunks.find(clip.get());
    if (it == _chunks.end()) {
        // The key is a bare address, so the entry also holds the shared pointer: the clip stays
        // alive and no other clip can turn up at the same address. Entries remain until the back
        // end is destroyed.
        it = _chunks.emplace(clip.get(), std::make_pair(clip, MakeChunk(*clip, 0))).first;
    }
    return *it->second.second;
}

int SdlMixerAudioBackend::FreeChannel() {
    // Channels are handed out here, not by the mixer, so a finished channel never belongs to two voices.
    for (int i = 0; i < _channelCount; ++i) {
        if (!_channelUsed[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    // With all 32 channels taken it asks for 64 and returns 32, the first new one. If the mixer
    // grants no more, -1 makes StartVoice drop the sound.
    const int grown = Mix_AllocateChannels(_channelCount * 2);
    if (grown <= _channelCount) {
        return -1;
    }
    const int first = _channelCount;
    _channelCount = grown;
    _channelUsed.resize(static_cast<std::size_t>(grown), false);
    return first;
}

void SdlMixerAudioBackend::StartVoice(VoiceId voice, const AudioClipPtr& clip, const VoiceStart& start) {
    // Frees the channel of a voice started again under the same number; emplace below would keep
    // the old entry and leave the new channel marked as used.
    StopVoice(voice);
    if (!clip || clip->SampleCount() == 0) {
        return;
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        return;
    }
    Voice v;
    v.channel = channel;
    v.clip = clip;
    // For a 48000 Hz clip, a start of 0.25 seconds is sample 12000. Offsets that round to 0 use
    // the cached chunk.
    const int firstSample =
        static_cast<int>(std::lround(std::max(0.0f, start.startSeconds) * clip->Frequency()));
    // Set before playing, since the channel still has the volume of its previous voice. A gain of
    // 0.5 becomes 64 of 128, and gains above 1 are cut to full volume.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(start.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (firstSample > 0) {
        v.tail = MakeChunk(*clip, firstSample);
        // The tail itself plays once even for a loop, because repeating it would skip the clip's
        // beginning each time round.
        v.loopAfterTail = start.loop;
        if (v.tail->chunk != nullptr) {
            Mix_PlayChannel(channel, v.tail->chunk, 0);
        }
    } else {
        Chunk& full = FullChunk(clip);
        if (full.chunk != nullptr) {
            Mix_PlayChannel(channel, full.chunk, start.loop ? -1 : 0);
        }
    }
    // The channel stays reserved after its sound has run out, until StopVoice is called;
    // AudioSource does that when its own position reaches the end.
    _channelUsed[static_cast<std::size_t>(channel)] = true;
    _voices.emplace(voice, std::move(v));
}

void SdlMixerAudioBackend::SetVoiceGain(VoiceId voice, float gain) {
    auto it = _voices.find(voice);
    if (it != _voices.end()) {
        Mix_Volume(it->second.channel,
                   static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void SdlMixerAudioBackend::StopVoice(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) {
        return;
    }
    Mix_HaltChannel(it->second.channel);
    // Only the tail belongs to the voice. The full chunk stays cached, as other voices may be
    // playing it.
    if (it->second.tail) {
        FreeChunk(*it->second.tail);
    }
    _channelUsed[static_cast<std::size_t>(it->second.channel)] = false;
    _voices.erase(it);
}

void SdlMixerAudioBackend::Update() {
    // A looping voice that began part-way through plays its tail once, then the whole clip on repeat.
    for (auto& [id, voice] : _voices) {
        // An empty tail never plays, so such a voice moves straight on to the full clip at the
        // next Update. The flag is cleared first so that this happens once.
        if (voice.loopAfterTail && Mix_Playing(voice.channel) == 0) {
            voice.loopAfterTail = false;
            Chunk& full = FullChunk(voice.clip);
            if (full.chunk != nullptr) {
                Mix_PlayChannel(voice.channel, full.chunk, -1);
            }
        }
    }
}

}  // namespace engine::audio
