/*
 * Checks how an audio source plays clips, using a back end that records plays and voices so that
 * they can be inspected. A source combines its own volume, the scale of a one-shot and the gain of
 * its mixer group, and hands the product to the back end. Stepping the world moves playback
 * forward, ends clips that have run out and passes volume changes on to voices already playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::audio;

namespace {

class AudioSourceTest : public testing_support::WorldFixture {
protected:
    AudioSystem& audio() { return world().Extension<AudioSystem>(); }
    // Needs the audio system to be running on the null back end, because the pointer is
    // dereferenced directly.
    NullAudioBackend& backend() { return *audio().nullBackend(); }

    AudioSource& MakeSource(const std::string& groupName) {
        auto& source = GameObject::Create("Audio Source " + groupName).AddComponent<AudioSource>();
        // Turned off so that the recorded plays come from the explicit calls in a test.
        source.SetPlayOnAwake(false);
        source.SetOutputAudioMixerGroup(audio().mixer().FindGroup(groupName));
        return source;
    }

    // The lengths matter: the tests step just short of or past 0.25 seconds for this clip and 1
    // second for the music.
    AudioClipPtr _hit = AudioSynth::NoiseBurst("Hit", 0.25f);
    AudioClipPtr _music = AudioSynth::Tone("BattleMusic", 220.0f, 1.0f);
};

TEST_F(AudioSourceTest, OneShotWithAScaleGoesThroughTheMixer) {
    AudioSource& source = MakeSource("SFX");
    source.SetVolume(0.8f);
    ASSERT_TRUE(audio().mixer().SetFloat("SFXVolume", -6.0206f));
    source.PlayOneShot(_hit, 0.5f);

    ASSERT_EQ(backend().Plays().size(), 1u);
    const auto& play = backend().Plays()[0];
    EXPECT_EQ(play.clipName, "Hit");
    // Source volume 0.8, one-shot scale 0.5 and a group gain of 0.5 from -6.0206 dB multiply to
    // 0.2.
    EXPECT_NEAR(play.volume, 0.8f * 0.5f * 0.5f, 1e-4f);
    EXPECT_FALSE(play.loop);
    EXPECT_TRUE(play.oneShot);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);  // a one-shot leaves the main clip's position alone

    // 0.2 seconds is within the clip of 0.25; the further 0.1 goes past its end, and the voice is
    // released without a call to Stop.
    StepSeconds(0.2f);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend().ActiveVoices().empty());
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndReportsItsPosition) {
    AudioSource& source = MakeSource("Music");
    source.SetClip(_music);
    source.SetLoop(true);
    source.SetVolume(0.2f);
    source.Play();
    ASSERT_EQ(backend().Plays().size(), 1u);
    EXPECT_TRUE(backend().Plays()[0].loop);
    EXPECT_FALSE(backend().Plays()[0].oneShot);
    EXPECT_NEAR(backend().Plays()[0].volume, 0.2f, 1e-6f);

    // After 2.5 seconds a loop of 1 second has gone round twice and stands at 0.5.
    StepSeconds(2.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(backend().ActiveVoices().empty());
}

TEST_F(AudioSourceTest, TimeSetBeforePlayIsWherePlayStarts) {
    AudioSource& source = MakeSource("Music");
    source.SetClip(_music);
    source.SetTime(0.75f);
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    EXPECT_FLOAT_EQ(backend().Plays().back().startSeconds, 0.75f);
    // 0.75 + 0.3 goes past the clip's 1 second, so playback ends and the position returns to zero.
    StepSeconds(0.3f);  // a clip that does not loop ends
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // A position beyond the end is held at the clip's length, 1.0.
    source.SetTime(5.0f);
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndTheBackEndFollowsVolumeChanges) {
    AudioSource& source = MakeSource("Music");
    source.SetClip(_music);
    source.SetLoop(true);
    source.Play();
    StepSeconds(0.3f);
    // Playing the main clip again replaces its voice, so one remains active. One-shots, by
    // contrast, add a voice for each call.
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    ASSERT_EQ(backend().ActiveVoices().size(), 1u);

    audio().mixer().SetFloat("MasterVolume", -80.0f);
    // The new gain reaches the voice that is already playing during this step; the second value of
    // a voice's entry is its current volume.
    Step();
    EXPECT_FLOAT_EQ(backend().ActiveVoices().begin()->second, 0.0f);
    // The master is restored before muting, so the zero below can come from the mute alone.
    audio().mixer().SetFloat("MasterVolume", 0.0f);
    source.SetMute(true);
    Step();
    EXPECT_FLOAT_EQ(backend().ActiveVoices().begin()->second, 0.0f);
    source.SetMute(false);
    Step();
    EXPECT_FLOAT_EQ(backend().ActiveVoices().begin()->second, 1.0f);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
    AudioSource& source = MakeSource("SFX");
    source.SetClip(_hit);
    source.SetEnabled(false);
    // A disabled source ignores both calls, and the back end does not even record a play.
    source.Play();
    source.PlayOneShot(_hit);
    EXPECT_TRUE(backend().Plays().empty());

    source.SetEnabled(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Deactivating the object stops the voice within the call; no step is needed before the
    // checks.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend().ActiveVoices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenCreated) {
    GameObject& go = GameObject::Create("Ambient");
    // The object is active, so the component wakes while it is being added, before a clip could be
    // set.
    auto& source = go.AddComponent<AudioSource>();
    EXPECT_FALSE(source.isPlaying());  // no clip yet when it woke
    GameObject& child = GameObject::Create("Later");
    // Made inactive first, so that waking is put off until the clip is in place. Activating the
    // object then starts it.
    child.SetActive(false);
    auto& later = child.AddComponent<AudioSource>();
    later.SetClip(_music);
    child.SetActive(true);
    EXPECT_TRUE(later.isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsVoices) {
    AudioSource& source = MakeSource("SFX");
    source.PlayOneShot(_hit);
    source.PlayOneShot(_hit);
    EXPECT_EQ(backend().ActiveVoices().size(), 2u);
    engine::Object::Destroy(&source.gameObject());
    // The checks come after a step, once the destruction has taken effect. They look at the back
    // end and the system's list, since the source itself must not be used any more.
    Step();
    EXPECT_TRUE(backend().ActiveVoices().empty());
    EXPECT_TRUE(audio().sources().empty());
}

}  // namespace
