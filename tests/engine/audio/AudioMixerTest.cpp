/*
 * Checks the mixer's decibel conversions, its named volumes and its tree of groups. Volumes are
 * set in decibels by name, and a group's effective gain is the product of its own linear gain and
 * those of its parents. The mixer is used alone, without a world or a back end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

using namespace engine::audio;

namespace {

TEST(AudioMixerTest, DecibelsToLinearGain) {
    struct Case {
        float db;
        float linear;
    };
    // The gain is 10 to the power dB / 20, so -20 gives 0.1 and -6.0206 gives about 0.5. From -80
    // downwards the result is silence, exactly zero.
    const Case cases[] = {{0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
                          {6.0206f, 2.0f}, {-80.0f, 0.0f},   {-120.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db << " dB";
    }
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
    // The logarithm of zero has no finite value, so the result stops at -80. A gain of 1e-9 would
    // be -180 dB and is held at the same floor.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDb(1e-9f), -80.0f);
}

TEST(AudioMixerTest, DefaultLayoutExposesTheThreeVolumes) {
    auto mixer = AudioMixer::CreateDefault();
    AudioMixerGroup* sfx = mixer->FindGroup("SFX");
    AudioMixerGroup* music = mixer->FindGroup("Music");
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(sfx->Parent(), &mixer->Master());
    EXPECT_EQ(&sfx->Mixer(), mixer.get());

    for (const char* name : {"MasterVolume", "SFXVolume", "MusicVolume"}) {
        // Starts at a value the mixer does not hold, so a zero read back must have been written by
        // GetFloat.
        float value = 99.0f;
        ASSERT_TRUE(mixer->GetFloat(name, value)) << name;
        EXPECT_FLOAT_EQ(value, 0.0f);
    }
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
    EXPECT_FLOAT_EQ(*mixer->GetFloat("SFXVolume"), -6.0206f);
    // A group's gain carries its parents'.
    EXPECT_NEAR(sfx->EffectiveGain(), 0.25f, 1e-4f);
    // Music keeps its own 0 dB and takes just the master's half, where SFX has 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(music->EffectiveGain(), 0.5f, 1e-4f);
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 0.0f);

    // An unknown name makes the call return false and leaves the output argument as it was.
    float untouched = 5.0f;
    EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", untouched));
    EXPECT_FLOAT_EQ(untouched, 5.0f);
    EXPECT_FALSE(mixer->GetFloat("NoSuchVolume").has_value());
}

TEST(AudioMixerTest, GroupNamesAreUniqueAndParentsBelongToTheMixer) {
    auto mixer = AudioMixer::CreateDefault();
    EXPECT_THROW(mixer->CreateGroup("SFX"), std::invalid_argument);
    AudioMixer other;
    // A parent has to come from the same mixer; the master group of another one is refused.
    EXPECT_THROW(mixer->CreateGroup("UI", &other.Master()), std::invalid_argument);
    AudioMixerGroup& ui = mixer->CreateGroup("UI", mixer->FindGroup("SFX"));
    EXPECT_EQ(ui.Parent(), mixer->FindGroup("SFX"));
}

}  // namespace
