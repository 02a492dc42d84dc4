/*
 * Checks how clips are made, registered and looked up by name. Registration takes the names from
 * an optional sound configuration and from a fixed battle list, makes a clip for each name that
 * has none yet and returns how many it made. Lookup goes through the engine's resources, so a clip
 * registered there beforehand is found as well and is kept.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "support/WorldFixture.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using Velto::Runeclash::Sounds::SoundClipLibrary;

class SoundClipLibraryTest : public testing_support::WorldFixture {
protected:
    // The result shares ownership of the sounds, so they stay valid although the loaded balance
    // itself is not held here.
    static std::shared_ptr<Velto::Runeclash::Data::SoundsConfig> ShippedSounds() {
        return Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets")->Sounds;
    }
};

TEST_F(SoundClipLibraryTest, EveryClipTheConfigurationAndTheBattleNameIsMadeAndRegisteredByName) {
    const auto sounds = ShippedSounds();
    const auto configNames = SoundClipLibrary::ConfigClipNames(*sounds);
    // Twenty clips; the three mixer group names are not clips.
    EXPECT_EQ(configNames.size(), 20u);
    EXPECT_EQ(std::count(configNames.begin(), configNames.end(), sounds->MixerSfx), 0);

    const int made = SoundClipLibrary::RegisterClips(sounds.get());
    // The sum holds only if no name occurs twice, within a list or across both, since a name
    // already registered is not made again.
    EXPECT_EQ(made, static_cast<int>(configNames.size() + SoundClipLibrary::BattleClipNames().size()));
    auto names = configNames;
    names.insert(names.end(), SoundClipLibrary::BattleClipNames().begin(),
                 SoundClipLibrary::BattleClipNames().end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = SoundClipLibrary::Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.02f);
        EXPECT_LT(clip->Length(), 5.0f);
        // Samples must stay within full scale. The spread between lowest and highest tells a sound
        // from silence or a constant level: a clip of nothing but 0.25 would have a spread of 0.
        const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
        EXPECT_GE(*low, -1.0f);
        EXPECT_LE(*high, 1.0f);
        EXPECT_GT(*high - *low, 0.05f) << "audible";
    }
    // Found again through the resources, the same clip.
    EXPECT_EQ(*engine::Resources::Load<AudioClipPtr>(sounds->ButtonClick),
              SoundClipLibrary::Find(sounds->ButtonClick));
}

TEST_F(SoundClipLibraryTest, ARegisteredRecordingIsKeptAndASecondRegistrationMakesNothing) {
    // The recording goes in before the registration, under a name from the battle list, so the
    // registration meets a name that is already taken.
    const auto recording = std::make_shared<const AudioClip>("Hit", std::vector<float>(100, 0.25f));
    engine::Resources::Register<AudioClipPtr>("Hit", recording);
    const int made = SoundClipLibrary::RegisterClips(nullptr);
    // One fewer than the list, because Hit was there already. The pointer comparison after it
    // shows that the very same recording is still in place.
    EXPECT_EQ(made, static_cast<int>(SoundClipLibrary::BattleClipNames().size()) - 1);
    EXPECT_EQ(SoundClipLibrary::Find("Hit"), recording);
    EXPECT_EQ(SoundClipLibrary::RegisterClips(nullptr), 0);
}

TEST_F(SoundClipLibraryTest, NamesWithoutAClipFindNothing) {
    SoundClipLibrary::RegisterClips(nullptr);
    EXPECT_EQ(SoundClipLibrary::Find(""), nullptr);
    EXPECT_EQ(SoundClipLibrary::Find("NoSuchClip"), nullptr);
    // A resource of another type under a clip's name is not a clip.
    engine::Resources::Register<int>("NotAClip", 3);
    EXPECT_EQ(SoundClipLibrary::Find("NotAClip"), nullptr);
}

TEST_F(SoundClipLibraryTest, EmptyNamesInTheConfigurationAreSkipped) {
    // A default configuration has empty names, and just one is filled in here, so a single name
    // comes back and one clip is made on top of the battle list.
    Velto::Runeclash::Data::SoundsConfig sounds;
    sounds.ButtonClick = "click";
    EXPECT_EQ(SoundClipLibrary::ConfigClipNames(sounds), std::vector<std::string>{"click"});
    EXPECT_EQ(SoundClipLibrary::RegisterClips(&sounds),
              1 + static_cast<int>(SoundClipLibrary::BattleClipNames().size()));
    EXPECT_NE(SoundClipLibrary::Find("click"), nullptr);
}

}  // namespace
