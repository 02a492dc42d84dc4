#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace engine::audio {

class AudioSource;
class NullAudioBackend;

// The world's sound: the default mixer (Master with SFX and Music below, volumes exposed as "MasterVolume",
// "SFXVolume" and "MusicVolume"), the sources, and the back end they play through — a NullAudioBackend
// until the application opens a device. At the start of each frame (FramePhase::Input) it moves every
// source on by the real frame time and passes volume changes to the back end.
// Reach it with world.Extension<AudioSystem>().
class AudioSystem {
public:
    explicit AudioSystem(engine::World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // nullptr puts back a fresh null back end. Sources keep their positions; what was sounding is not
    // restarted on the new back end.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& backend() { return *_backend; }
    // The null back end when it is the one in use, else nullptr.
    NullAudioBackend* nullBackend();

    AudioMixer& mixer() { return *_mixer; }

    // One frame's worth of playback; the Input phase calls it.
    void Advance(float realDt);

    VoiceId NewVoice() { return ++_lastVoice; }
    void Register(AudioSource& source) { _sources.push_back(&source); }
    void Unregister(AudioSource& source) { std::erase(_sources, &source); }
    const std::vector<AudioSource*>& sources() const { return _sources; }

private:
    engine::World& _world;
    engine::EventHandlerId _handler = 0;
    std::unique_ptr<IAudioBackend> _backend;
    std::unique_ptr<AudioMixer> _mixer;
    std::vector<AudioSource*> _sources;
    VoiceId _lastVoice = 0;
};

}  // namespace engine::audio
