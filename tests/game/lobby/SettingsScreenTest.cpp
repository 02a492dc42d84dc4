/*
 * Drives the settings screen headless in a booted game, then checks what its switches and sliders
 * leave behind in the sound and haptic managers, the battle panel, the stored settings and the
 * log. Boot has to come before any other helper, because the handler, the panel and the settings
 * store are looked up afresh at each call instead of being kept in the fixture. Rows are found by
 * their setting key, and pressing one clicks the toggle's own button, so the whole way from the
 * click to the stored value is covered. A second, smaller fixture builds bare sliders by hand and
 * checks which of their two feedback players starts.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/haptics/HapticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSettings.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/Settings/CustomSlider.h"
#include "game/UI/Settings/SettingsContent.h"
#include "game/UI/Settings/SettingsPanel.h"
#include "game/UI/Settings/Toggle.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::UI::CustomSlider;
using Velto::Runeclash::UI::SettingsContent;
using Velto::Runeclash::UI::SettingsPanel;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;

// The settings screen of the game scene, headless, opened from the lobby.
class SettingsScreenTest : public testing_support::GameBootFixture {
protected:
    UIHandler& Ui() { return SceneService<UIHandler>(); }
    // Needs a booted scene whose _settingsPanel really is a SettingsPanel: the cast's result is
    // dereferenced directly.
    SettingsPanel& Settings() { return *dynamic_cast<SettingsPanel*>(Ui()._settingsPanel.Get()); }
    // An unknown key throws with its name, so a misspelt row fails the test at once and the
    // callers can use the reference without a check.
    SettingsContent& Row(const std::string& key) {
        for (const auto& row : Settings().Rows()) {
            if (row->Key() == key) {
                return *row.Get();
            }
        }
        throw std::logic_error("no row " + key);
    }
    // The 0.4 s of frames carry the panel through its opening; the closing test relies on this
    // when it expects the close button to be interactable straight afterwards.
    void Open() {
        Ui().ShowByPanelType(UIPanels::Settings);
        StepSeconds(0.4f);
    }
    void PressSwitch(const std::string& key) { Row(key)._toggle->_button->Click(); }
    // Compares whole log entries, so the argument counts too: RoundPauseSet(true) and
    // RoundPauseSet(false) are tallied apart.
    int Count(const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    GameSettings& Store() { return Project<GameSettings>(); }
};

TEST_F(SettingsScreenTest, TheMusicSwitchOffMutesTheMusicAndIsStoredAndSaved) {
    Boot(nullptr, 1);
    Open();
    ASSERT_TRUE(Row("OnMusic")._toggle->State());
    PressSwitch("OnMusic");
    EXPECT_FALSE(SoundManager::Instance()->IsMusic());
    // std::get throws if the setting is held as another type, so this checks the stored type as
    // well as the value.
    EXPECT_EQ(std::get<bool>(*Store().TryGetParam("OnMusic")), false);
    // With true passed as the fallback, false can only come from an entry that was really saved.
    EXPECT_FALSE(Project<Velto::SaveRepositoryManager>().Load<bool>("OnMusic", true));
    PressSwitch("OnMusic");
    EXPECT_TRUE(SoundManager::Instance()->IsMusic());
}

TEST_F(SettingsScreenTest, OpeningInTheLobbyHoldsThePauseAndClosingReleasesItAfterTheFade) {
    Boot(nullptr, 1);
    TakeLog();
    Open();
    EXPECT_EQ(Count("RoundPauseSet(true)"), 1);
    ASSERT_TRUE(Settings()._close.front()->interactable());
    Settings()._close.front()->Click();
    // The click only starts the hide. The pause is still held here, and its release is expected
    // once the fade has run.
    EXPECT_EQ(Count("RoundPauseSet(false)"), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Count("RoundPauseSet(false)"), 1);
    EXPECT_FALSE(Settings().gameObject().activeSelf());
}

TEST_F(SettingsScreenTest, OneOpeningReleasesThePauseOnceHoweverItsShowsAndHidesInterleave) {
    Boot(nullptr, 1);
    TakeLog();
    Ui().ShowByPanelType(UIPanels::Settings);
    Step();
    Settings().Hide();
    Ui().ShowByPanelType(UIPanels::Settings);  // waits for the fade-out
    Settings().Hide();                         // and is called off
    // One second is well over the 0.4 s in which a close completes in the test above, so a late
    // second show or a doubled release would be in the log by now.
    StepSeconds(1.0f);
    EXPECT_EQ(Count("RoundPauseSet(true)"), 1);
    EXPECT_EQ(Count("RoundPauseSet(false)"), 1);
    EXPECT_FALSE(Settings().HoldsPause());
}

TEST_F(SettingsScreenTest, TheVibrationSwitchPulsesBeforeItTurnsOff) {
    Boot(nullptr, 1);
    Open();
    auto& haptics = world().Extension<engine::haptics::HapticsService>();
    ASSERT_TRUE(HapticManager::Instance()->IsVibration());
    // Only the difference is checked, so pulses from booting or opening don't matter.
    const int before = haptics.pulseCount();
    PressSwitch("OnVibration");
    // One pulse, with vibration off afterwards, means the press was felt while the setting still
    // allowed it.
    EXPECT_EQ(haptics.pulseCount(), before + 1);
    EXPECT_EQ(haptics.lastPreset(), engine::haptics::HapticPreset::LightImpact);
    EXPECT_FALSE(HapticManager::Instance()->IsVibration());
    StepSeconds(0.3f);
    PressSwitch("OnVibration");
    EXPECT_TRUE(HapticManager::Instance()->IsVibration());
}

TEST_F(SettingsScreenTest, TheBattleSwitchesHideTheHealthBarsAndStopTheDamageTexts) {
    Boot(nullptr, 1);
    Open();
    auto* hud = Ui().GetPanel<Velto::Runeclash::UI::BattleRoundPanel>();
    ASSERT_NE(hud, nullptr);
    PressSwitch("OnHealthbars");
    // The bars are hidden by deactivating their object, while the damage texts stop by disabling
    // their player. The last press brings the bars back with the damage switch still off, so the
    // two rows don't depend on each other.
    EXPECT_FALSE(hud->HealthBars()->gameObject().activeSelf());
    PressSwitch("OnDamageText");
    EXPECT_FALSE(hud->FeedbackPlayerDamageText()->enabled());
    PressSwitch("OnHealthbars");
    EXPECT_TRUE(hud->HealthBars()->gameObject().activeSelf());
}

TEST_F(SettingsScreenTest, VolumesAreHeldBetweenZeroAndOne) {
    Boot(nullptr, 1);
    // Put in the store without ChangeSetting, so the limit is tested on reading: 4 must come back
    // as 1. The calls below test it on writing, where -3 is stored as 0 and 0.4 is kept as it is.
    Store().SetParam("MusicVolume", 4.0f);
    Open();
    EXPECT_FLOAT_EQ(std::get<float>(Settings().StoredValue(Row("MusicVolume"))), 1.0f);
    Settings().ChangeSetting("SoundVolume", -3.0f);
    EXPECT_FLOAT_EQ(std::get<float>(*Store().TryGetParam("SoundVolume")), 0.0f);
    Settings().ChangeSetting("SoundVolume", 0.4f);
    EXPECT_FLOAT_EQ(std::get<float>(*Store().TryGetParam("SoundVolume")), 0.4f);
}

TEST_F(SettingsScreenTest, AStoredValueOfTheWrongTypeForItsRowGivesTheDefault) {
    Boot(nullptr, 1);
    Open();
    // A slider row keyed by a switch, as a scene might hold it.
    engine::GameObject& object = engine::GameObject::Create("Odd");
    auto& row = object.AddComponent<SettingsContent>();
    row._key = "OnSounds";
    // Having a slider makes the row expect a float, but OnSounds holds a bool. StoredValue must
    // then answer 1 instead of throwing, and the same for a key that has no entry.
    row._customSlider = &object.AddComponent<CustomSlider>();
    EXPECT_FLOAT_EQ(std::get<float>(Settings().StoredValue(row)), 1.0f);
    row._key = "NoSuchSetting";
    EXPECT_FLOAT_EQ(std::get<float>(Settings().StoredValue(row)), 1.0f);
}

// The slider's feedbacks, on a bare slider.
class CustomSliderTest : public testing_support::WorldFixture {};

TEST_F(CustomSliderTest, SetUpAtZeroOrBelowItPlaysItsOffFeedbackElseItsOnOne) {
    struct Case {
        float value;
        bool off;
        float fill;
    };
    // The switch point is zero itself: 0 and -2 both play the off feedback with an empty fill,
    // while 3 plays the on feedback with the fill held at 1.
    for (const Case c : {Case{0.0f, true, 0.0f}, Case{-2.0f, true, 0.0f}, Case{0.4f, false, 0.4f},
                         Case{3.0f, false, 1.0f}}) {
        engine::GameObject& canvas = engine::ui::UiFactory::CreateCanvas("Canvas").gameObject();
        engine::ui::Slider& slider =
            engine::ui::UiFactory::CreateSlider(canvas.transform(), "Slider", {400.0f, 40.0f});
        auto& group = slider.gameObject().AddComponent<engine::ui::CanvasGroup>();
        auto& custom = slider.gameObject().AddComponent<CustomSlider>();
        // No scene fills these fields here, so they are all wired by hand before the first frame
        // and before Setup.
        custom._slider = &slider;
        custom._slicedFilledImage = &engine::ui::UiFactory::CreateImage(slider.transform(), "Fill", "Bar",
                                                                        {1, 1, 1, 1}, {400.0f, 40.0f});
        const auto player = [&](const char* name) {
            auto& made = engine::GameObject::Create(name, &slider.transform())
                             .AddComponent<engine::ui::FeedbackPlayer>();
            // Five seconds keeps a started player running until IsPlaying is read.
            made.Add(std::make_unique<engine::ui::CanvasGroupFeedback>(&group)).duration = 5.0f;
            return &made;
        };
        custom._enabledPlayer = player("On");
        custom._disabledPlayer = player("Off");
        Step();
        custom.Setup(c.value);
        EXPECT_EQ(custom._disabledPlayer->IsPlaying(), c.off) << c.value;
        EXPECT_EQ(custom._enabledPlayer->IsPlaying(), !c.off) << c.value;
        EXPECT_FLOAT_EQ(custom._slicedFilledImage->fillAmount(), c.fill) << c.value;
        // The slider and both players hang below the canvas, so destroying it clears the whole
        // case before the next one is built.
        engine::Object::Destroy(&canvas);
        Step();
    }
}

}  // namespace
