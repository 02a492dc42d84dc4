/*
 * Ties audio to the world's frame loop: a phase handler advances the registered sources, which
 * call the back end, and then lets the back end do its own per-frame work. Sources are held as
 * plain pointers, so each must unregister before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace engine::audio {

AudioSystem::AudioSystem(engine::World& world)
    : _world(world), _backend(std::make_unique<NullAudioBackend>()), _mixer(AudioMixer::CreateDefault()) {
    _handler = _world.AddPhaseHandler(engine::FramePhase::Input,
                                      [this] { Advance(_world.GetClock().unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    // The handler captured this object, so it must not outlive it.
    _world.RemovePhaseHandler(engine::FramePhase::Input, _handler);
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // _backend is never left null, which backend() relies on when it dereferences it.
    _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* AudioSystem::nullBackend() {
    return dynamic_cast<NullAudioBackend*>(_backend.get());
}

void AudioSystem::Advance(float realDt) {
    // A source may stop itself (and nothing else) while advancing; copy in case one is destroyed meanwhile.
    for (AudioSource* source : std::vector<AudioSource*>(_sources)) {
        source->Advance(realDt);
    }
    // Comes last so the back end sees this frame's stops and gains.
    _backend->Update();
}

}  // namespace engine::audio
