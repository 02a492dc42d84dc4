/*
 * Plays a looping clip and a one-shot through a real SDL_mixer backend and follows them by the
 * number of active voices. The backend is handed to the world's AudioSystem, and an AudioSource
 * drives it from there.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

using namespace engine::audio;

namespace {

class SdlMixerAudioBackendTest : public testing_support::WorldFixture {};

// Runs on SDL's dummy output device, which consumes samples without a sound card.
TEST_F(SdlMixerAudioBackendTest, PlaysThroughTheDeviceWhenOneOpens) {
    // The last argument 0 keeps a driver already set in the environment. It must be set before the
    // device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto backend = SdlMixerAudioBackend::Open(&error);
    if (!backend) {
        GTEST_SKIP() << "no audio device: " << error;
    }
    // Taken before the move below, which leaves backend empty.
    SdlMixerAudioBackend* device = backend.get();
    world().Extension<AudioSystem>().SetBackend(std::move(backend));
    auto& source = engine::GameObject::Create("Music").AddComponent<AudioSource>();
    source.SetClip(AudioSynth::Tone("Ambient", 330.0f, 0.5f));
    source.SetLoop(true);
    source.SetTime(0.25f);
    source.Play();
    source.PlayOneShot(AudioSynth::NoiseBurst("Hit", 0.05f), 0.5f);
    EXPECT_EQ(device->ActiveVoiceCount(), 2);
    // Longer than the 0.05 s burst, so only the looping tone keeps its voice.
    StepSeconds(0.1f);
    EXPECT_EQ(device->ActiveVoiceCount(), 1);
    source.Stop();
    EXPECT_EQ(device->ActiveVoiceCount(), 0);
}

}  // namespace
