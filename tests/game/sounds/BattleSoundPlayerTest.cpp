/*
 * Exercises the static play call of the battle sound player, which works through the current
 * instance, and reads the outcome from the plays the null backend recorded. Set-up registers clips
 * without a configuration, so the battle clips are the ones available, and puts the player on an
 * object of its own. A request is turned down when there is no player, no clip of that name, or
 * when the same clip played within the last tenth of a second.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Sounds/BattleSoundPlayer.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::Sounds::BattleSoundPlayer;
using Velto::Runeclash::Sounds::SoundClipLibrary;

class BattleSoundPlayerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        SoundClipLibrary::RegisterClips(nullptr);
        player = &engine::GameObject::Create("BattleSounds").AddComponent<BattleSoundPlayer>();
    }

    engine::audio::NullAudioBackend& Recorded() {
        return *world().Extension<engine::audio::AudioSystem>().nullBackend();
    }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& play : Recorded().Plays()) {
            names.push_back(play.clipName);
        }
        return names;
    }

    BattleSoundPlayer* player = nullptr;
};

TEST_F(BattleSoundPlayerTest, PlaysARegisteredClipOnceOnTheEffectsGroup) {
    auto& mixer = world().Extension<engine::audio::AudioSystem>().mixer();
    // A gain of -6 dB is a factor of about 0.501, so a play scaled by 0.5 is recorded at about
    // 0.25.
    mixer.SetFloat(engine::audio::AudioMixer::kSfxVolume, -6.0f);
    EXPECT_EQ(BattleSoundPlayer::Current(), player);
    EXPECT_TRUE(BattleSoundPlayer::Play(SoundClipLibrary::kHit, 0.5f));
    Step();
    ASSERT_EQ(Recorded().Plays().size(), 1u);
    const auto& play = Recorded().Plays().front();
    EXPECT_EQ(play.clipName, SoundClipLibrary::kHit);
    EXPECT_TRUE(play.oneShot);
    EXPECT_FALSE(play.loop);
    // The scale, through the effects group at -6 dB.
    EXPECT_NEAR(play.volume, 0.5f * engine::audio::AudioMixer::DbToLinear(-6.0f), 1e-4f);
    EXPECT_EQ(player->PlayedCount(), 1);
}

TEST_F(BattleSoundPlayerTest, TheSameClipWithinATenthOfASecondPlaysOnceAndAnotherClipStillPlays) {
    Step();
    EXPECT_TRUE(BattleSoundPlayer::Play(SoundClipLibrary::kHit));
    // The refusal at 0.05 s must not restart the wait: the next request comes 0.06 s after it but
    // 0.11 s after the real play, and is accepted.
    StepSeconds(0.05f);
    EXPECT_FALSE(BattleSoundPlayer::Play(SoundClipLibrary::kHit));
    EXPECT_TRUE(BattleSoundPlayer::Play(SoundClipLibrary::kShot));
    StepSeconds(0.06f);
    EXPECT_TRUE(BattleSoundPlayer::Play(SoundClipLibrary::kHit));
    Step();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Hit", "Shot", "Hit"}));
}

TEST_F(BattleSoundPlayerTest, NothingPlaysWithoutAClipOfThatNameOrWithoutAPlayer) {
    EXPECT_FALSE(BattleSoundPlayer::Play("NoSuchClip"));
    EXPECT_FALSE(BattleSoundPlayer::Play(""));
    // Once the object is destroyed and a step has run there is no current player, and a request
    // for a registered clip answers false.
    engine::Object::Destroy(&player->gameObject());
    Step();
    EXPECT_EQ(BattleSoundPlayer::Current(), nullptr);
    EXPECT_FALSE(BattleSoundPlayer::Play(SoundClipLibrary::kHit));
    Step();
    EXPECT_TRUE(Recorded().Plays().empty());
}

}  // namespace
