/*
 * Drives the sound manager against a null backend with a clock the test sets, and checks what was
 * played, on which source and how loudly. Effects pass the sounds switch, the clip lookup and a
 * repeat guard per clip name, then take an idle source of the right group from a pool or a new
 * one. Music and ambient have a fixed source each, outside the pool. Volumes and the sounds switch
 * live in mixer parameters, while the music switch mutes a source. Guard time and engine time are
 * separate here, so a test that needs a sound to finish and then repeat moves both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "support/WorldFixture.h"

namespace {

using engine::audio::AudioMixer;
using engine::audio::AudioSource;
using Velto::Runeclash::Sounds::SoundClipLibrary;

// A sound manager on the null mixer, its real time set by the test.
class SoundManagerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        SoundClipLibrary::RegisterClips(nullptr);
        manager = SoundManager::Instance();
        // The clock reads the member at each call, so assigning to now moves the guard's time at
        // once. Stepping the world does not change it.
        manager->SetClock([this] { return now; });
    }

    engine::audio::NullAudioBackend& Recorded() {
        return *world().Extension<engine::audio::AudioSystem>().nullBackend();
    }
    AudioMixer& Mixer() { return world().Extension<engine::audio::AudioSystem>().mixer(); }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& play : Recorded().Plays()) {
            names.push_back(play.clipName);
        }
        return names;
    }
    // A parameter the mixer does not know gives 1234 dB, which none of the expectations accept.
    float Db(const char* parameter) { return Mixer().GetFloat(parameter).value_or(1234.0f); }

    // Curves from -80 dB at 0 through -10 dB at 0.5 to 0 dB at 1.
    static Velto::Runeclash::Data::SoundsConfig Config() {
        Velto::Runeclash::Data::SoundsConfig config;
        config.MixerMain = "Master";
        config.MixerSfx = "SFX";
        config.MixerMusic = "Music";
        config.CurveMultiplierSound.Keys = {{0.0f, -80.0f}, {0.5f, -10.0f}, {1.0f, 0.0f}};
        // The music curve differs from the effects curve in its middle key alone, -20 against -10,
        // so a mix-up of the two would show at a setting of 0.5.
        config.CurveMultiplierMusic.Keys = {{0.0f, -80.0f}, {0.5f, -20.0f}, {1.0f, 0.0f}};
        config.Ambient = "ambient";
        config.BattleMusic = "battle_music";
        return config;
    }

    // Starting at 1 s puts the first request of a test more than 0.1 s after time 0, when an
    // unplayed clip counts as last played.
    float now = 1.0f;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, ABattleSoundPlaysOnceAsAOneShotOnTheEffectsGroup) {
    Mixer().SetFloat(AudioMixer::kSfxVolume, -6.0f);
    AudioSource* source = manager->PlaySoundOneShot(SoundClipLibrary::kHit, 0.5f);
    ASSERT_NE(source, nullptr);
    // The group is compared by pointer, so the source must use the mixer's own group, not merely
    // one of the same name.
    EXPECT_EQ(source->outputAudioMixerGroup(), Mixer().FindGroup(AudioMixer::kSfxGroup));
    Step();
    ASSERT_EQ(Recorded().Plays().size(), 1u);
    const auto& play = Recorded().Plays().front();
    EXPECT_EQ(play.clipName, SoundClipLibrary::kHit);
    EXPECT_TRUE(play.oneShot);
    EXPECT_FALSE(play.loop);
    // The scale, through the effects group at -6 dB.
    EXPECT_NEAR(play.volume, 0.5f * AudioMixer::DbToLinear(-6.0f), 1e-4f);
}

TEST_F(SoundManagerTest, TheRepeatGuardCountsANewClipAsPlayedAtStartUpAndARefusalLeavesItsTimeAlone) {
    struct Request {
        float at;
        const char* clip;
        bool plays;
    };
    const Request requests[] = {
        {0.05f, SoundClipLibrary::kHit, false},  // the first tenth of a second
        {0.10f, SoundClipLibrary::kHit, false},  // not yet more than 0.1 s after 0
        {0.11f, SoundClipLibrary::kHit, true},
        {0.15f, SoundClipLibrary::kHit, false},
        {0.15f, SoundClipLibrary::kShot, true},  // another clip in between
        {0.20f, SoundClipLibrary::kHit, false},
        {0.22f, SoundClipLibrary::kHit, true},  // 0.11 s after the last play, not after the refusals
    };
    // The requests run in order against one manager, so a row's outcome depends on the plays
    // accepted before it. Hit plays at 0.11 and is refused at 0.15 and 0.20; at 0.22 it passes,
    // since the refusals did not move its last time.
    for (const Request& request : requests) {
        SCOPED_TRACE(std::to_string(request.at) + " " + request.clip);
        now = request.at;
        EXPECT_EQ(manager->PlayBattleSound(request.clip) != nullptr, request.plays);
    }
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Hit", "Shot", "Hit"}));
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothing) {
    EXPECT_EQ(manager->PlayBattleSound("NoSuchClip"), nullptr);
    EXPECT_EQ(manager->PlaySound("", false, 1.0f), nullptr);
    // Unlike the effect calls, PlayMusic returns its source even when the clip is missing, so the
    // test asks whether it is playing.
    EXPECT_EQ(manager->PlayMusic("NoSuchClip", true, 1.0f)->isPlaying(), false);
    Step();
    EXPECT_TRUE(Recorded().Plays().empty());
    // A failed lookup must not leave a new source behind. The pool is also empty after the
    // PlayMusic call, because the music source is not part of it.
    EXPECT_TRUE(manager->PooledSources().empty());
}

TEST_F(SoundManagerTest, WithTheSoundsOffNothingPlaysAndTheGuardIsNotConsulted) {
    manager->SetIsSounds(false);
    EXPECT_FALSE(manager->IsSounds());
    EXPECT_EQ(Db(SoundManager::kMasterVolumeName), SoundManager::kVolumeMute);
    EXPECT_EQ(manager->PlayBattleSound(SoundClipLibrary::kHit), nullptr);
    manager->SetIsSounds(true);
    // The request made while the sounds were off was at 1.0 s and this one is at 1.05 s. It plays
    // only because the refusal was not noted as a play of that clip.
    now += 0.05f;
    EXPECT_NE(manager->PlayBattleSound(SoundClipLibrary::kHit), nullptr);
    // On means exactly 0 dB.
    Mixer().SetFloat(SoundManager::kMasterVolumeName, -0.5f);
    // The answer is worked out from the master volume rather than kept as a flag, so anything that
    // changes this parameter also changes what IsSounds reports.
    EXPECT_FALSE(manager->IsSounds());
}

TEST_F(SoundManagerTest, ThreeBusySourcesThenTheFirstIsReusedAndOtherGroupsGetTheirOwn) {
    // Three different clips at the same moment: the guard lets each through, and since the earlier
    // sources are still busy, each gets a new one.
    AudioSource* a = manager->PlayBattleSound(SoundClipLibrary::kHit);
    AudioSource* b = manager->PlayBattleSound(SoundClipLibrary::kShot);
    AudioSource* c = manager->PlayBattleSound(SoundClipLibrary::kUnitSpawn);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    ASSERT_EQ(manager->PooledSources().size(), 3u);
    EXPECT_EQ(a->gameObject().name(), "Audio Source SFX");
    // A music-group play does not take an idle effects source.
    StepSeconds(1.0f);
    // The steps let the three effects finish and free their sources; moving the clock lets Hit
    // past the guard again. Either one alone would not be enough for the reuse below.
    now += 1.0f;
    AudioSource* music = manager->PlaySound(manager->MusicGroup(), SoundClipLibrary::kFlipCube, false, 1.0f);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject().name(), "Audio Source Music");
    // The first effects source is idle again and is taken. The pool therefore holds four: three
    // for effects and one for the music group.
    EXPECT_EQ(manager->PlayBattleSound(SoundClipLibrary::kHit), a);
    EXPECT_EQ(manager->PooledSources().size(), 4u);
}

TEST_F(SoundManagerTest, AClearedPoolOrADestroyedSourceIsNeverHandedOut) {
    AudioSource* first = manager->PlayBattleSound(SoundClipLibrary::kHit);
    ASSERT_NE(first, nullptr);
    // The pool does not own its sources, and one can be destroyed from outside. Its entry must
    // then be dropped rather than reused, which is why one source is counted below and not two.
    engine::Object::Destroy(&first->gameObject());
    StepSeconds(0.5f);
    now += 0.5f;
    AudioSource* second = manager->PlayBattleSound(SoundClipLibrary::kHit);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(manager->PooledSources().size(), 1u);
    EXPECT_EQ(manager->PooledSources().front().Get(), second);
    StepSeconds(0.5f);
    now += 0.5f;
    manager->ClearPool();
    EXPECT_TRUE(manager->PooledSources().empty());
    // The second source has had time to finish and would be free for reuse, but a cleared pool has
    // forgotten it, so a new one is made.
    AudioSource* third = manager->PlayBattleSound(SoundClipLibrary::kHit);
    EXPECT_NE(third, second);
    EXPECT_EQ(manager->PooledSources().size(), 1u);
}

TEST_F(SoundManagerTest, VolumeSettingsGoThroughTheCurvesAndOutOfRangeOnesTakeTheEnds) {
    Velto::Runeclash::Data::SoundsConfig config = Config();
    manager->Inject(nullptr, &config);
    struct Case {
        float setting;
        float sfxDb;
        float musicDb;
    };
    // Settings outside 0 to 1 are held to the nearest end: 3 gives the 0 dB of 1, and -2 gives the
    // -80 dB of 0.
    const Case cases[] = {{0.5f, -10.0f, -20.0f},
                          {1.0f, 0.0f, 0.0f},
                          {0.0f, -80.0f, -80.0f},
                          {3.0f, 0.0f, 0.0f},
                          {-2.0f, -80.0f, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        manager->SetSoundVolume(c.setting);
        manager->SetMusicVolume(c.setting);
        EXPECT_FLOAT_EQ(Db(SoundManager::kSFXVolumeName), c.sfxDb);
        EXPECT_FLOAT_EQ(Db(SoundManager::kMusicVolumeName), c.musicDb);
        // SoundVolume returns the effects volume in decibels with its sign turned round: a setting
        // of 0.5 puts -10 dB in the mixer and reads back as 10.
        EXPECT_FLOAT_EQ(manager->SoundVolume(), -c.sfxDb);
    }
}

TEST_F(SoundManagerTest, TheMusicSwitchMutesTheMusicSourceOnly) {
    manager->SetIsMusic(false);
    EXPECT_FALSE(manager->IsMusic());
    // Ambient plays through the Music group as well, so muting the group would silence both.
    // Muting the source leaves the ambient alone.
    EXPECT_TRUE(manager->MusicSource()->mute());
    EXPECT_FALSE(manager->AmbientSource()->mute());
    manager->SetIsMusic(true);
    EXPECT_TRUE(manager->IsMusic());
    EXPECT_FALSE(manager->MusicSource()->mute());
}

TEST_F(SoundManagerTest, MusicAndAmbientLoopOnTheMusicGroupAndTheAmbientStartsAtASeededRandomTime) {
    Velto::Runeclash::Data::SoundsConfig config = Config();
    // Set-up registered the battle clips only; this adds the ambient and music clips named in the
    // configuration, without which neither could start.
    SoundClipLibrary::RegisterClips(&config);
    manager->Inject(nullptr, &config);
    // The state of the world's generator is kept here so that the test can show an ambient start
    // leaves it unchanged. Drawing from it would shift later random results of the game.
    const auto worldRandom = world().GetRandom().State();

    AudioSource* ambient = manager->PlayAmbient("ambient", true, 1.0f);
    ASSERT_EQ(ambient, manager->AmbientSource());
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_TRUE(ambient->loop());
    EXPECT_EQ(ambient->outputAudioMixerGroup(), Mixer().FindGroup("Music"));
    // The start must lie within the clip, from its beginning to its length.
    const float start = Recorded().Plays().back().startSeconds;
    EXPECT_GE(start, 0.0f);
    EXPECT_LE(start, ambient->clip()->Length());
    // Its own generator: the world's draws nothing.
    EXPECT_EQ(world().GetRandom().State(), worldRandom);
    // And the next start is another draw of it.
    manager->PlayAmbient("ambient", true, 1.0f);
    // Both ambient plays happen at the same clock time and both are recorded, so the repeat guard
    // does not hold back the ambient.
    EXPECT_NE(Recorded().Plays().back().startSeconds, start);

    AudioSource* music = manager->PlayMusic("battle_music", true, 0.2f);
    ASSERT_EQ(music, manager->MusicSource());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_EQ(music->outputAudioMixerGroup(), Mixer().FindGroup("Music"));
    manager->StopMusic();
    manager->StopAmbient();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(ambient->isPlaying());
}

// The same seed gives the same start in a second world.
TEST(SoundManagerSeedTest, TheAmbientStartIsTheSameInEveryRun) {
    std::vector<float> starts;
    for (int run = 0; run < 2; ++run) {
        // Each run builds a new world and with it a new manager, whose generator begins from its
        // seed again. The start time is copied out before the world ends with the loop body.
        engine::World world;
        SoundClipLibrary::RegisterClips(nullptr);
        SoundManager::Instance()->PlayAmbient(SoundClipLibrary::kTowerExplosion, true, 1.0f);
        starts.push_back(
            world.Extension<engine::audio::AudioSystem>().nullBackend()->Plays().back().startSeconds);
    }
    EXPECT_EQ(starts[0], starts[1]);
    // Two starts of 0 would also be equal, so this makes sure that a random start was really
    // drawn.
    EXPECT_GT(starts[0], 0.0f);
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, ItReportsWhatPlayedAndNothingOfARefusedPlay) {
    std::vector<std::string> reported;
    manager->Played().Add([&](SoundManager::Channel channel, const std::string& clip, float volume) {
        // The channel becomes the first word of each line, so the expected list checks the kind,
        // clip and volume of a report together with their order.
        const char* kind = channel == SoundManager::Channel::Effect  ? "sound"
                           : channel == SoundManager::Channel::Music ? "music"
                                                                     : "ambient";
        reported.push_back(std::string(kind) + " " + clip + " " + std::to_string(volume));
    });
    manager->PlaySound(SoundClipLibrary::kHit, false, 1.0f);
    manager->PlaySoundOneShot(SoundClipLibrary::kHit, 0.5f);  // refused: the same clip within 0.1 s
    manager->PlayAmbient("ambient", true, 1.0f);
    manager->StopAmbient();
    manager->PlayMusic("battle_music", true, 0.2f);
    manager->StopMusic();
    manager->SetIsSounds(false);
    // Moving past the guard leaves the switched-off sounds as the reason for the last refusal.
    now += 1.0f;
    manager->PlayBattleSound(SoundClipLibrary::kHit);  // refused: the sounds are off
    // Five reports from seven play and stop calls: the two refused plays add nothing. A stop is
    // reported too, with an empty clip name and volume 0, which explains the two spaces in those
    // lines.
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "sound " + std::string(SoundClipLibrary::kHit) + " " + std::to_string(1.0f),
                            "ambient ambient " + std::to_string(1.0f),
                            "ambient  " + std::to_string(0.0f),
                            "music battle_music " + std::to_string(0.2f),
                            "music  " + std::to_string(0.0f),
                        }));
}

}  // namespace
