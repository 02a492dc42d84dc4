/*
 * Runs the ambient starter, the click sounds and the source holder against a null audio backend
 * and reads back which clips reached it. Set-up registers clips under short names, gives the same
 * configuration to the sound manager and lets some time pass before a test asks for its first
 * sound. Components go onto an inactive object, receive their dependencies and start working when
 * the object is activated. From then on the tests act from outside, through bus events, button
 * clicks and toggle presses, and judge by the recorded plays or by the state of the sources.
 */
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Sounds/AmbientStarter.h"
#include "game/Sounds/ButtonClickSound.h"
#include "game/Sounds/CardClickSound.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Sounds/SoundManagerComponent.h"
#include "game/Sounds/UIGameToggleClickSound.h"
#include "game/UI/Settings/Toggle.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;
using Velto::Runeclash::Sounds::AmbientStarter;
using Velto::Runeclash::Sounds::ButtonClickSound;
using Velto::Runeclash::Sounds::CardClickSound;
using Velto::Runeclash::Sounds::SoundClipLibrary;
using Velto::Runeclash::Sounds::SoundManagerComponent;
using Velto::Runeclash::Sounds::TypeClickSound;
using Velto::Runeclash::Sounds::UIGameToggleClickSound;

// The shipped clip names over the null mixer, past the first tenth of a second.
class SoundComponentsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        config.ButtonClick = "button_click";
        config.ArrowClick = "arrow_click";
        config.OpenScreen = "open_screen";
        config.OpenWindow = "open_window";
        config.CardClick = "card_click";
        config.Ambient = "ambient";
        config.BattleMusic = "battle_music";
        SoundClipLibrary::RegisterClips(&config);
        manager = SoundManager::Instance();
        manager->Inject(nullptr, &config);
        // A clip that has never played counts as played at time 0, so a request within the first
        // 0.1 s would be refused. Stepping 0.2 s gets past that, and the first click of a test is
        // heard.
        StepSeconds(0.2f);
    }

    // Lists the clip names in the order they were played since the world began, so a test can
    // compare a whole sequence and notice an extra play as well as a missing one.
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& play : world().Extension<engine::audio::AudioSystem>().nullBackend()->Plays()) {
            names.push_back(play.clipName);
        }
        return names;
    }

    // Injected before it wakes, as in a scene.
    template <class T>
    T& Injected(engine::GameObject& object) {
        // Adding a component to an active object would wake it before Construct has run. The
        // object is left inactive, so the caller can still set fields and must activate it
        // afterwards.
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        // The starter also takes the event bus. The branch is chosen at compile time, so a
        // component type only has to offer the Construct call of its own branch.
        if constexpr (std::is_same_v<T, AmbientStarter>) {
            component.Construct(&config, manager, &bus);
        } else {
            component.Construct(&config, manager);
        }
        return component;
    }

    Velto::Runeclash::Data::SoundsConfig config;
    Velto::GlobalGameEventBus bus;
    SoundManager* manager = nullptr;
};

TEST_F(SoundComponentsTest, AmbientGivesWayToBattleMusicAtTheFirstUpgradeOfARoundOnly) {
    engine::GameObject& object = engine::GameObject::Create("Sounds");
    AmbientStarter& starter = Injected<AmbientStarter>(object);
    object.SetActive(true);
    engine::audio::AudioSource* ambient = manager->AmbientSource();
    engine::audio::AudioSource* music = manager->MusicSource();
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(ambient->clip()->Name(), "ambient");
    EXPECT_FLOAT_EQ(ambient->volume(), 1.0f);
    EXPECT_TRUE(ambient->loop());

    // The first upgrade of the round stops the ambient, starts the music at volume 0.2 and sets
    // the flag that holds back further switches.
    bus.DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_TRUE(starter.IsFirstCubeReached());
    EXPECT_FALSE(ambient->isPlaying());
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->Name(), "battle_music");
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_TRUE(music->loop());
    // A second upgrade in the same round must not start the music again. The source would report
    // that it is playing either way, so the number of plays is compared instead.
    const std::size_t plays = PlayedClips().size();
    bus.DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_EQ(PlayedClips().size(), plays);

    // The end of the round reverses the switch and clears the flag, which is what allows the next
    // upgrade to start the music again.
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_FALSE(starter.IsFirstCubeReached());
    // The next round switches again.
    bus.DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_TRUE(music->isPlaying());

    // After the destruction and one step no handler may remain. The bus belongs to the fixture and
    // outlives the component, so a handler left behind would be called on a destroyed object.
    engine::Object::Destroy(&object);
    Step();
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundUpgradeReceived), 0u);
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundEnded), 0u);
}

TEST_F(SoundComponentsTest, EachKindOfButtonClickPlaysItsClip) {
    struct Case {
        TypeClickSound type;
        const char* clip;
    };
    const Case cases[] = {{TypeClickSound::Default, "button_click"},
                          {TypeClickSound::Arrow, "arrow_click"},
                          {TypeClickSound::OpenScreen, "open_screen"},
                          {TypeClickSound::OpenWindow, "open_window"}};
    std::vector<std::string> expected;
    // The four clicks follow each other with no time between them. They all sound because the
    // repeat guard works per clip name and each case has a clip of its own.
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("Button");
        auto& button = object.AddComponent<engine::ui::Button>();
        Injected<ButtonClickSound>(object)._typeClickSound = c.type;
        object.SetActive(true);
        button.Click();
        expected.push_back(c.clip);
    }
    EXPECT_EQ(PlayedClips(), expected);
    // A value outside the enumeration gives the empty name, and the library finds no clip under an
    // empty name.
    EXPECT_EQ(ButtonClickSound::ClipOf(config, static_cast<TypeClickSound>(7)), "");
}

TEST_F(SoundComponentsTest, ACardClickSoundsOnceAndNothingOnceItsComponentIsGone) {
    engine::GameObject& object = engine::GameObject::Create("Card");
    auto& button = object.AddComponent<engine::ui::Button>();
    CardClickSound& sound = Injected<CardClickSound>(object);
    // This component is handed its button through a field, which is set while the object is still
    // inactive.
    sound._button = &button;
    object.SetActive(true);
    button.Click();
    button.Click();  // within 0.1 s
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"card_click"});
    // Only the sound component goes; the button stays and is clicked again. The 0.2 s wait rules
    // out the repeat guard as the reason for the silence.
    engine::Object::Destroy(&sound);
    StepSeconds(0.2f);
    button.Click();
    EXPECT_EQ(PlayedClips().size(), 1u);
}

TEST_F(SoundComponentsTest, AToggleClicksOnEveryStateItReportsItsFirstToo) {
    engine::GameObject& object = engine::GameObject::Create("Toggle");
    auto& toggle = object.AddComponent<UIGame::Toggle>();
    Injected<UIGameToggleClickSound>(object);
    object.SetActive(true);
    // Setup reports the initial state, and that report makes the first click. The wait before
    // Press keeps the second, which uses the same clip, clear of the 0.1 s guard.
    toggle.Setup(true);
    StepSeconds(0.2f);
    toggle.Press();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"button_click", "button_click"}));
}

TEST_F(SoundComponentsTest, TheSourcesComponentMutesItsSourcesAndDropsTheFinishedOnes) {
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    auto& component = holder.AddComponent<SoundManagerComponent>();
    engine::audio::AudioSource* playing = manager->PlayBattleSound(SoundClipLibrary::kTowerExplosion);
    engine::audio::AudioSource* idle =
        &engine::GameObject::Create("Idle").AddComponent<engine::audio::AudioSource>();
    component.AddAudioSources(playing);
    component.AddAudioSources(idle);
    // Adding a source also moves it under the holder in the hierarchy.
    EXPECT_EQ(&playing->transform().parent()->gameObject(), &holder);
    component.SetMute(true);
    EXPECT_TRUE(playing->mute());
    EXPECT_TRUE(idle->mute());
    // One step drops the source that never played and keeps the one still sounding. Being muted
    // does not count as finished.
    Step();
    EXPECT_EQ(component.ActiveAudioSources(), std::vector<engine::audio::AudioSource*>{playing});
}

}  // namespace
