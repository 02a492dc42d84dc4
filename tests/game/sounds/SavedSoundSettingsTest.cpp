/*
 * Boots the game over a save file with chosen sound, music and vibration settings, then reads the
 * mixer, the music source and the haptics service to see what was applied. The file is written
 * first and the boot follows, so each test calls BootOver once before it looks at anything. The
 * switches and the volumes act in different places, which lets a test check them independently.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/HapticsService.h"
#include "engine/save/SaveStore.h"
#include "game/HapticManager/HapticManager.h"
#include "game/SoundManager/SoundManager.h"
#include "support/GameBootFixture.h"

namespace {

using nlohmann::json;

// The game booted over saved settings: the sound manager and the haptic manager apply them when the project
// scope is built, before any scene.
class SavedSoundSettingsTest : public testing_support::GameBootFixture {
protected:
    // One flag drives all three switches, while the two volumes are written as given, even out of
    // range. The save must be on disk before Boot, because the settings are applied while it runs.
    void BootOver(bool on, float soundVolume, float musicVolume) {
        const json settings = {{"value",
                                {{"CurrentVersion", 1},
                                 {"OnSounds", on},
                                 {"OnMusic", on},
                                 {"OnVibration", on},
                                 {"Tutorial", true},
                                 {"OnHealthbars", true},
                                 {"OnDamageText", true},
                                 {"DifficultyModifier", 0},
                                 {"SoundVolume", soundVolume},
                                 {"MusicVolume", musicVolume}}}};
        TempFolder::Write(_data.Path() / engine::save::SaveStore::DefaultFileName,
                          json{{"GameSettingsValues", settings}}.dump());
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        _app.Boot(options);
    }
    // A parameter the mixer does not know reads as 1234 dB, far from each expected value, so a
    // wrong name fails the test instead of passing by chance.
    float Db(const char* parameter) {
        return world().Extension<engine::audio::AudioSystem>().mixer().GetFloat(parameter).value_or(1234.0f);
    }
};

TEST_F(SavedSoundSettingsTest,
       SwitchedOffSoundsMusicAndVibrationAreAppliedAndOutOfRangeVolumesTakeTheCurvesEnds) {
    BootOver(false, 3.0f, -1.0f);
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_FALSE(sounds->IsSounds());
    // Switching the sounds off works on the master volume, so the effects volume below still shows
    // what its curve gave: a setting of 3 is held to the end at 1, which is 0 dB.
    EXPECT_EQ(Db(SoundManager::kMasterVolumeName), SoundManager::kVolumeMute);
    EXPECT_FALSE(sounds->IsMusic());
    // The music is switched off by muting its source. Its group volume is set separately, and the
    // setting of -1 takes the curve's lower end.
    EXPECT_TRUE(sounds->MusicSource()->mute());
    // The shipped curves run from -80 dB at 0 to 0 dB at 1.
    EXPECT_FLOAT_EQ(Db(SoundManager::kSFXVolumeName), 0.0f);
    EXPECT_FLOAT_EQ(Db(SoundManager::kMusicVolumeName), -80.0f);
    EXPECT_FALSE(HapticManager::Instance()->IsVibration());
    EXPECT_FALSE(world().Extension<engine::haptics::HapticsService>().enabled());
    // Nothing sounds in the game then.
    StepUntilGameSceneStarted();
    // A second of play puts the request well past the start-up tenth of a second, so a null result
    // comes from the switch.
    StepSeconds(1.0f);
    EXPECT_EQ(sounds->PlayBattleSound("button_click"), nullptr);
}

TEST_F(SavedSoundSettingsTest, SwitchedOnTheyStayOnAndTheVolumesGoThroughTheCurves) {
    BootOver(true, 0.5f, 1.0f);
    SoundManager* sounds = SoundManager::Instance();
    EXPECT_TRUE(sounds->IsSounds());
    EXPECT_TRUE(sounds->IsMusic());
    // The effects curve is not a straight line: half the range gives -10 dB, where a line from -80
    // to 0 would give -40.
    EXPECT_FLOAT_EQ(Db(SoundManager::kSFXVolumeName), -10.0f);
    EXPECT_FLOAT_EQ(Db(SoundManager::kMusicVolumeName), 0.0f);
    EXPECT_TRUE(HapticManager::Instance()->IsVibration());
}

}  // namespace
