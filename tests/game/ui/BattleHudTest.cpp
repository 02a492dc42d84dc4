/*
 * Checks the battle screen inside a fully booted game: its wave and experience texts, debug speed
 * slider, skill icons, wave banner and fades. The scene tests call BootGame, which prepares
 * balance and configuration, boots, finds the screen and begins to record the speeds sent on the
 * event bus. StartRound then leaves the opening offer open, and DeclineOffer lets play run. Tests
 * drive the round, the bus or the widgets and read the screen's own fields back after stepped
 * frames or a direct Update. An open offer eases the time scale to 0, so game time stands while
 * the fades go on.
 */
#include <any>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DVR.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/PlayersContainer.h"
#include "game/RemoteConfig.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/SelectedSkillsStatusView.h"
#include "game/UI/ShowTextAnimation.h"
#include "support/GameBootFixture.h"
#include "support/StubSkill.h"

namespace {

using Velto::GameEvent;
using Velto::Runeclash::UI::BattleRoundPanel;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;

// A skill whose battle-status icon names it.
class IconSkill final : public testing_support::StubSkill {
public:
    // One name serves as all three icons, so the test holds whichever of them the status view
    // reads. _config belongs to the base and is filled in the body, once StubSkill has been
    // constructed.
    IconSkill(SkillType type, const std::string& icon)
        : StubSkill(type, SkillTriggerType::OnCrit, SkillCategoryType::General) {
        _config.SetIcons(icon, icon, icon);
    }
};

// The whole game headless, its battle screen shown after a round's start as the shell does; the speeds the
// bus carries are recorded.
class BattleHudTest : public testing_support::GameBootFixture {
protected:
    // remoteSpeed: the remote configuration's speed factor, from the data folder's local file.
    void BootGame(const std::function<void(Velto::Runeclash::Data::GameBalance&)>& change = {},
                  float remoteSpeed = 0.0f) {
        // The file has to exist before Boot for the game to start with it; the temporary stream
        // closes, and so flushes, at the end of the statement. The default 0 writes no file at
        // all.
        if (remoteSpeed > 0.0f) {
            std::ofstream(_data.Path() / RemoteConfig::kLocalFileName)
                << "{\"" << DVR::kSpeedMultiplierName << "\": " << remoteSpeed << "}";
        }
        world().Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        auto balance = ShippedBalance();
        if (change) {
            change(*balance);
        }
        Boot(balance, 1);
        hud = world().Scenes().FindObjectOfType<BattleRoundPanel>(true);
        // Thrown rather than asserted: a fatal gtest assertion would only leave this helper, and
        // the test would go on with a null hud.
        if (hud == nullptr) {
            throw std::runtime_error("the game scene has no battle screen");
        }
        Project<Velto::GlobalGameEventBus>().SubscribeTo(
            GameEvent::RoundTimeSpeedReceived,
            Velto::GlobalGameEventBus::Handler::Make(this, 7, [this](GameEvent, const std::any& payload) {
                // The pointer form of any_cast gives null for a payload that is not a float. That
                // is recorded as NAN, which equals nothing, so SentSpeed cannot match it, yet the
                // list still shows that an event came.
                const float* value = std::any_cast<float>(&payload);
                speeds.push_back(value != nullptr ? *value : NAN);
            }));
    }

    // The round starts with its opening offer open, and the battle screen shows.
    void StartRound() {
        PressStart();
        hud->Show();
        Step(3);
    }

    EnemyAI& Enemy() { return *SceneService<PlayersContainer>().GetEnemyAI(); }
    std::string WaveText() const { return hud->_waveText->text(); }
    int WaveSize() const { return hud->_waveText->fontSize(); }
    std::vector<std::string> SkillIcons() {
        std::vector<std::string> sprites;
        auto* view = hud->GetComponentInChildren<Velto::Runeclash::UI::SelectedSkillsStatusView>(true);
        for (const auto& icon : view->Icons()) {
            sprites.push_back(icon ? icon->sprite() : "<gone>");
        }
        return sprites;
    }
    bool SentSpeed(float value) const {
        for (const float sent : speeds) {
            if (sent == value) {
                return true;
            }
        }
        return false;
    }

    BattleRoundPanel* hud = nullptr;
    std::vector<float> speeds;
};

// The wave number is still 0 before the first spawn, while the text already names the wave to
// come. The level needs more than one wave here, as the last wave is shown without a count.
TEST_F(BattleHudTest, BeforeTheFirstWaveTheCounterShowsWaveOne) {
    BootGame();
    StartRound();
    ASSERT_EQ(Enemy().CurrentWave(), 0);
    ASSERT_GT(Enemy().WavesCount(), 1);
    EXPECT_EQ(WaveText(), "wave  1/" + std::to_string(Enemy().WavesCount()));
}

TEST_F(BattleHudTest, FromTheLastWaveOnTheTextPulsesBetween22And25WithGameTimeAndStandsStillWhilePaused) {
    BootGame([](Velto::Runeclash::Data::GameBalance& balance) {
        for (auto& level : balance.Levels) {
            level.EnemiesWaves.resize(1);  // the first wave is the last
        }
    });
    StartRound();
    DeclineOffer();
    ASSERT_TRUE(StepUntil([this] { return Enemy().CurrentWave() == 1; }, 300));
    Step();
    // Both start outside the 22 to 25 range, so the first frame replaces them. The frames that
    // follow have to cover a full two-second pulse, or an extreme could be missed.
    int smallest = 100;
    int largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_EQ(WaveText(), "last wave");
        ASSERT_EQ(WaveSize(), BattleRoundPanel::LastWaveFontSize(engine::Time::time()));
        smallest = std::min(smallest, WaveSize());
        largest = std::max(largest, WaveSize());
    }
    EXPECT_EQ(smallest, 22);
    EXPECT_EQ(largest, 25);

    Rounds().SetPauseRound(true);
    Step(60);  // the scale eases down to 0
    const int paused = WaveSize();
    const float pausedAt = engine::Time::time();
    Step(40);
    EXPECT_EQ(engine::Time::time(), pausedAt);
    EXPECT_EQ(WaveText(), "last wave");
    EXPECT_EQ(WaveSize(), paused);
}

TEST(BattleHudPulse, SizeFollowsTheTwoSecondTriangle) {
    struct Case {
        float t;
        int size;
    };
    // The size rises from 22 at even seconds to 25 at odd ones. Halfway it is 22 + 3 × 0.5 = 23.5,
    // shown as 24 on the way up and down. 41 and 42 check that the period still holds far from the
    // start.
    for (const Case c : {Case{0.0f, 22}, Case{0.5f, 24}, Case{1.0f, 25}, Case{1.5f, 24}, Case{2.0f, 22},
                         Case{3.0f, 25}, Case{41.0f, 25}, Case{42.0f, 22}}) {
        EXPECT_EQ(BattleRoundPanel::LastWaveFontSize(c.t), c.size) << "at t = " << c.t;
    }
}

TEST_F(BattleHudTest, ExperienceTextRoundsDownAndTheBarShowsTheShare) {
    BootGame();
    StartRound();
    Round().Progress = 3.9f;
    Round().ExpCap = 10;
    // Update is called directly so that no stepped frame can change the progress between setting
    // and reading it. 3.9 of 10 shows as 3 in the text, but the bar keeps the fraction, 0.39.
    hud->Update();
    EXPECT_EQ(hud->_expText->text(), "3/10 xp");
    EXPECT_NEAR(hud->_sliderUpgradeProgress->value(), 0.39f, 1e-5f);
}

// The text is made anew only when what it shows changes, and again after the hide step emptied it.
TEST_F(BattleHudTest, ExperienceTextFollowsTheWholeExperienceAndTheCapAndComesBackAfterAHide) {
    BootGame();
    StartRound();
    struct Case {
        float progress;
        int cap;
        const char* shown;
    };
    // In order: a first text, a change within the same whole point that leaves it alone, a new cap
    // only, a new whole point only, and a fall back to 0.
    for (const Case& c : {Case{3.2f, 10, "3/10 xp"}, Case{3.9f, 10, "3/10 xp"}, Case{3.9f, 12, "3/12 xp"},
                          Case{4.0f, 12, "4/12 xp"}, Case{0.0f, 12, "0/12 xp"}}) {
        Round().Progress = c.progress;
        Round().ExpCap = c.cap;
        hud->Update();
        EXPECT_EQ(hud->_expText->text(), c.shown) << c.progress << " of " << c.cap;
    }
    hud->Hide();
    Step(2);
    ASSERT_EQ(hud->_expText->text(), "");
    hud->Show();
    // The same 0 of 12 as the last case before the hide. If the hide step emptied the text but
    // kept the remembered values, nothing would seem changed and the text would stay empty.
    Round().Progress = 0.0f;
    Round().ExpCap = 12;
    hud->Update();
    EXPECT_EQ(hud->_expText->text(), "0/12 xp");
}

TEST_F(BattleHudTest, AnExperienceCapOfZeroShowsAnEmptyBar) {
    BootGame();
    StartRound();
    // Dividing by the cap would give NaN for 0 / 0 and infinity for 5 / 0; both must end as an
    // empty bar, while the text still prints the numbers as they are.
    for (const float progress : {0.0f, 5.0f}) {
        Round().Progress = progress;
        Round().ExpCap = 0;
        hud->Update();
        EXPECT_EQ(hud->_sliderUpgradeProgress->value(), 0.0f) << "progress " << progress;
        EXPECT_EQ(hud->_expText->text(), std::to_string(static_cast<int>(progress)) + "/0 xp");
    }
}

TEST_F(BattleHudTest, TheDebugSliderSnapsBackDuringAnOfferAndSendsItsSpeedOtherwise) {
    BootGame([](Velto::Runeclash::Data::GameBalance& balance) { balance.DebugGameSpeedSlider = true; });
    PressStart();
    Step(60);  // under the opening offer the scale eases down to 0
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // The shell showed the screen at the round's start; shown again now, it takes the paused scale.
    hud->Hide();
    Step(2);
    hud->Show();
    Step(2);
    engine::ui::Slider& slider = *hud->_debugGameSpeedSlider.Get();
    ASSERT_TRUE(slider.gameObject().activeInHierarchy());
    ASSERT_TRUE(hud->_cardsPanel->IsShown());
    // The show step set it to the scale without sending that as a speed.
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_FALSE(SentSpeed(0.0f));

    // The offer is still open, so the change is refused: the handle returns to the last sent
    // speed, the slider locks, and no speed of 3 goes out.
    slider.SetValue(3.0f);
    EXPECT_EQ(slider.value(), 1.0f);  // the last speed it sent (none yet: 1)
    EXPECT_FALSE(slider.interactable());
    EXPECT_FALSE(SentSpeed(3.0f));

    DeclineOffer();
    Step(3);
    EXPECT_TRUE(slider.interactable());
    slider.SetValue(2.5f);
    EXPECT_TRUE(SentSpeed(2.5f));
    Step(2);
    EXPECT_GT(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleHudTest, ShowingTheScreenAgainAwayFromAnOfferLeavesTheSpeedAsItIs) {
    BootGame([](Velto::Runeclash::Data::GameBalance& balance) { balance.DebugGameSpeedSlider = true; }, 2.0f);
    StartRound();
    DeclineOffer();
    Step(60);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    hud->Hide();
    Step(3);
    // Forgets speeds from the first show and the declined offer, so only what the second show
    // sends is checked. A 2 sent back would be multiplied again, to 2 × 2 = 4.
    speeds.clear();
    hud->Show();  // as after a revive
    Step(60);
    // The slider took the scale without sending it back as a speed, which the remote factor would have
    // doubled.
    EXPECT_EQ(hud->_debugGameSpeedSlider->value(), 2.0f);
    EXPECT_FALSE(SentSpeed(2.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(BattleHudTest, WithoutTheBalanceFlagTheSliderStaysHiddenAndSendsNothing) {
    BootGame();
    StartRound();
    engine::ui::Slider& slider = *hud->_debugGameSpeedSlider.Get();
    EXPECT_FALSE(slider.gameObject().activeSelf());
    DeclineOffer();
    Step(2);
    slider.SetValue(4.0f);
    EXPECT_FALSE(SentSpeed(4.0f));
}

TEST_F(BattleHudTest, TwoWavesWithinOneBannerRunStartTwoOverlappingRuns) {
    BootGame();
    StartRound();
    DeclineOffer();
    auto& banner = *hud->_showTextAnimation.Get();
    auto& bus = Project<Velto::GlobalGameEventBus>();
    bus.DispatchEvent(GameEvent::RoundEnemyWaveSpawned, std::any(std::int32_t{1}));
    StepSeconds(0.3f);
    bus.DispatchEvent(GameEvent::RoundEnemyWaveSpawned, std::any(std::int32_t{1}));
    // Read without a step in between: the second run begins within the dispatch, and the first is
    // neither stopped nor replaced.
    EXPECT_EQ(banner.RunsInProgress(), 2);
    StepSeconds(6.0f);
    EXPECT_EQ(banner.RunsInProgress(), 0);
    EXPECT_EQ(banner.GetComponent<engine::ui::Text>()->text(), "wave  1");
}

TEST_F(BattleHudTest, SkillIconsFollowThePickOrderAndAreRebuiltAtEachShow) {
    BootGame();
    StartRound();
    auto& skills = SceneService<Velto::Velto_Runeclash::Skills::SelectedSkillsManager>();
    // The type numbers fall, 40 then 38 and later 2, so a list sorted upwards by type would come
    // out the other way round and fail.
    skills.AddSkill(std::make_shared<IconSkill>(static_cast<SkillType>(40), "Icon/bolt"));
    skills.AddSkill(std::make_shared<IconSkill>(static_cast<SkillType>(38), "Icon/fire"));
    EXPECT_EQ(SkillIcons(), (std::vector<std::string>{"Icon/bolt", "Icon/fire"}));

    hud->Hide();
    Step(3);
    EXPECT_TRUE(SkillIcons().empty());
    // Added while the icons are cleared: the next show has to build the list from the manager, old
    // picks included.
    skills.AddSkill(std::make_shared<IconSkill>(static_cast<SkillType>(2), "Icon/home"));
    hud->Show();
    Step(3);
    EXPECT_EQ(SkillIcons(), (std::vector<std::string>{"Icon/bolt", "Icon/fire", "Icon/home"}));
}

TEST_F(BattleHudTest, TheSkillGlowIsSwitchedOnByFalseAndOffByTrue) {
    BootGame();
    StartRound();
    ASSERT_FALSE(hud->_objectSkill.empty());
    engine::GameObject& glow = *hud->_objectSkill.front().Get();
    EXPECT_FALSE(glow.activeSelf());
    // The argument is inverted: false lights the glow and true puts it out, so a caller that
    // passes a plain "on" flag gets the opposite.
    hud->EnabledObjectSkillFeedback(false);
    EXPECT_TRUE(glow.activeSelf());
    hud->EnabledObjectSkillFeedback(true);
    EXPECT_FALSE(glow.activeSelf());
}

TEST_F(BattleHudTest, OffersFadeTheBarAndTheHealthBarsOutAndTheirAnswerBackIn) {
    BootGame();
    StartRound();
    Step(30);  // the fades run in real time under the paused offer
    auto* barGroup = hud->_sliderUpgradeProgress->gameObject().GetComponent<engine::ui::CanvasGroup>();
    auto* barsGroup = hud->HealthBars()->gameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(barGroup, nullptr);
    ASSERT_NE(barsGroup, nullptr);
    EXPECT_EQ(barGroup->alpha(), 0.0f);
    EXPECT_EQ(barsGroup->alpha(), 0.0f);
    DeclineOffer();
    Step(30);
    EXPECT_EQ(barGroup->alpha(), 1.0f);
    EXPECT_EQ(barsGroup->alpha(), 1.0f);
    EXPECT_EQ(Rounds().CurrentRound().State(), Velto::Utility::RoundState::Playing);
}

TEST_F(BattleHudTest, TheHideStepEmptiesTheExperienceText) {
    BootGame();
    StartRound();
    hud->Update();
    ASSERT_FALSE(hud->_expText->text().empty());
    hud->Hide();
    Step(2);
    EXPECT_EQ(hud->_expText->text(), "");
    EXPECT_EQ(hud->_expText->fontSize(), BattleRoundPanel::kExpFontSize);
    EXPECT_EQ(hud->_sliderUpgradeProgress->value(), 0.0f);
}

}  // namespace
