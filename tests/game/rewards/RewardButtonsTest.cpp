/*
 * Exercises the reward buttons and the cool-down timer behind the timed one, with a wall clock
 * that moves only when told to. A press on a timed button grants the reward and stores an end time
 * in the profile; a ticker component then counts the time left down each frame, and the button
 * unlocks once it is negative. The fixture builds buttons by hand and keeps pointers to the parts
 * of the one made last. Tests drive it with Step, which runs a frame, or Frame, which also
 * advances the clock.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/CreationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualWallClock.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/RewardButtons/CubeRewardUpgradeButton.h"
#include "game/UI/Element/RewardButtons/RewardAttemptsButton.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/UI/Element/RewardButtons/RewardTimerButton.h"
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"
#include "support/WorldFixture.h"
#include "tests/game/saves/SaveWorld.h"

namespace {

using namespace std::chrono_literals;
using Velto::TimerType;
using Velto::Runeclash::UI::CubeRewardUpgradeButton;
using Velto::Runeclash::UI::RewardAttemptsButton;
using Velto::Runeclash::UI::RewardButton;
using Velto::Runeclash::UI::RewardButtonView;
using Velto::Runeclash::UI::RewardTimerButton;
using Velto::Runeclash::UI::TimerRewardCurrency;

// Three different colours, so reading one back tells a normal part from a faded one and the icon's
// colour from the label's.
const glm::vec4 kIconColor{0.2f, 0.8f, 0.3f, 1.0f};
const glm::vec4 kTextColor{1.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kFade{0.4f, 0.4f, 0.4f, 1.0f};

// Ticks the cool-downs every frame with the frame's real time, as the screen shell does.
class TimerTicker final : public engine::Component {
public:
    // May be null, in which case the frame is skipped. Shared with the fixture, so an earlier
    // ticker keeps its own timer alive after the fixture's pointer moves to a new one.
    std::shared_ptr<TimerRewardCurrency> timer;
    void Update() override {
        if (timer) {
            // Unscaled time keeps running when the time scale is 0, which the pause test depends
            // on.
            timer->Tick(engine::Time::unscaledDeltaTime());
        }
    }
};

class RewardButtonsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        _save.Start();
        // The profile and the timers must read the same clock; with the system's time in one of
        // them, the time left would not be exact.
        _save.profile->SetClock([this] { return _clock.UtcNow(); });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        if (_savedZone) {
            ::setenv("TZ", _savedZone->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    void SetZone(const char* zone) {
        // Only the first call records the value found in the environment; later calls would
        // otherwise save a zone set by the test itself. The C library applies a changed TZ after
        // tzset, hence the call that follows each change.
        if (!_zoneTouched) {
            _zoneTouched = true;
            if (const char* now = std::getenv("TZ")) {
                _savedZone = now;
            }
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

    // A reward button of type T with its engine button, ready view, a timer text, an amount text, an icon
    // and a label, all built before the creation step as a template would.
    template <class T>
    T& MakeButton() {
        // Stays open until the function returns, so the references wired below are set before the
        // creation step of the new components.
        engine::CreationBatch batch(world());
        engine::GameObject& object = engine::GameObject::Create("RewardButton");
        auto& button = object.AddComponent<engine::ui::Button>();
        engine::GameObject& viewObject = object.CreateChild("Ready");
        auto& view = viewObject.AddComponent<RewardButtonView>();
        engine::GameObject& timerObject = object.CreateChild("Timer");
        _timerText = &timerObject.AddComponent<engine::ui::Text>();
        engine::GameObject& countObject = object.CreateChild("Count");
        _countText = &countObject.AddComponent<engine::ui::Text>();
        engine::GameObject& iconObject = object.CreateChild("Icon");
        _icon = &iconObject.AddComponent<engine::ui::Image>();
        _icon->SetColor(kIconColor);
        engine::GameObject& labelObject = object.CreateChild("Label");
        _label = &labelObject.AddComponent<engine::ui::Text>();
        _label->SetColor(kTextColor);
        T& reward = object.AddComponent<T>();
        reward._button = &button;
        reward._readyView = &view;
        // The field names differ by button type, and a discarded constexpr branch is not
        // instantiated, so each type compiles with its own fields only. A CubeRewardUpgradeButton
        // takes neither branch and gets just its button and ready view.
        if constexpr (std::is_same_v<T, RewardTimerButton>) {
            reward._timerViews = {_timerText};
            reward._rewardCountText = _countText;
            reward._icons = {_icon};
            reward._texts = {_label};
            reward._fadeColor = kFade;
        } else if constexpr (std::is_same_v<T, RewardAttemptsButton>) {
            reward._attemptsTexts = {_countText};
            reward._icons = {_icon};
            reward._texts = {_label};
            reward._fadeColor = kFade;
        }
        // These pointers follow the button made last. A test that makes several must finish
        // pressing and reading one before it makes the next.
        _view = &view;
        _button = &button;
        return reward;
    }

    // SetTime works out the time left from the end time in the profile, so a timer made after a
    // restart picks up a cool-down begun before it. Both pointers given to the timer belong to the
    // fixture, which must outlive it.
    std::shared_ptr<TimerRewardCurrency> MakeTimer(float minutes = 4.0f) {
        auto timer = std::make_shared<TimerRewardCurrency>(minutes, _save.profile.get(),
                                                           TimerType::RewardGems, &_clock);
        timer->SetTime();
        return timer;
    }

    // A timed button bound to a fresh gems timer that the frame loop ticks.
    RewardTimerButton& MakeTimedButton(float minutes = 4.0f) {
        // The shell (which ticks the timers) is there before any screen's button.
        _timer = MakeTimer(minutes);
        {
            engine::CreationBatch batch(world());
            engine::GameObject::Create("Shell").AddComponent<TimerTicker>().timer = _timer;
        }
        RewardTimerButton& button = MakeButton<RewardTimerButton>();
        button.Init(_timer);
        // Each button made here adds its own handler, so _granted sums the grants of every timed
        // button in a test.
        button.RewardGeted.Add([this] { ++_granted; });
        // The amount 35 is what the count text shows as "x35".
        button.UpdateInfo(35.0f);
        button.CheckBtn();
        return button;
    }

    // One frame in which the real clock moves on as far as the frame.
    void Frame() {
        // Moves the clock by the same kDt that the step takes, so the ticked time and the end time
        // in the profile stay in agreement. A bare Step lets the ticker count a frame while the
        // clock stands still.
        _clock.Advance(std::chrono::duration<float>(kDt));
        Step();
    }

    // Demands that all parts agree: flag, engine button, texts, colours and ready view. A button
    // caught halfway fails both this and Unlocked, which is why the tests assert one of them as
    // true rather than the other as false.
    bool Locked(const RewardTimerButton& button) const {
        return button.IsLocked() && !_button->interactable() && _timerText->gameObject().activeSelf() &&
               !_countText->gameObject().activeSelf() && _icon->color() == kFade &&
               _label->color() == kFade && !_view->enabled();
    }
    bool Unlocked(const RewardTimerButton& button) const {
        return !button.IsLocked() && _button->interactable() && !_timerText->gameObject().activeSelf() &&
               _countText->gameObject().activeSelf() && _icon->color() == kIconColor &&
               _label->color() == kTextColor && _view->enabled();
    }

    engine::ManualWallClock _clock{std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + 12h};
    saves_test::SaveWorld _save;
    std::shared_ptr<TimerRewardCurrency> _timer;
    int _granted = 0;
    engine::ui::Button* _button = nullptr;
    RewardButtonView* _view = nullptr;
    engine::ui::Text* _timerText = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _label = nullptr;
    bool _zoneTouched = false;
    std::optional<std::string> _savedZone;
};

TEST_F(RewardButtonsTest, TakenGemsShowTheirCoolDownCountingInRealTimeEvenWhilePaused) {
    RewardTimerButton& button = MakeTimedButton();
    Step();
    ASSERT_TRUE(Unlocked(button));  // never taken: the save holds no end time
    EXPECT_EQ(_countText->text(), "x35");

    _button->Click();
    EXPECT_EQ(_granted, 1);
    EXPECT_TRUE(Locked(button));
    Frame();
    // Four minutes are 240 s; one frame later slightly less is left, and dropping the fraction
    // gives 3 min 59 s.
    EXPECT_EQ(_timerText->text(), "03:59m");

    engine::Time::SetTimeScale(0.0f);  // paused: the cool-down runs on real time
    // 60 x 60 frames make up one minute, which takes the text from 03:59 to 02:59 although the
    // time scale is 0.
    for (int i = 0; i < 60 * 60; ++i) {
        Frame();
    }
    EXPECT_EQ(_timerText->text(), "02:59m");
    EXPECT_TRUE(Locked(button));

    // Up to the end time it stays locked; within a frame of the time left turning negative it unlocks.
    int frames = 0;
    // A time left of exactly 0 still counts as locked. The cap of 12000 frames is more than the
    // rest of the cool-down needs and ends the loop should the timer never run out.
    while (_timer->Timer() >= 0.0f && frames < 60 * 200) {
        EXPECT_TRUE(button.IsLocked());
        Frame();
        ++frames;
    }
    ASSERT_LT(_timer->Timer(), 0.0f);
    // One more frame lets the button react to the negative time, whichever of ticker and button
    // updated first in the last one.
    Step();
    EXPECT_TRUE(Unlocked(button));
    _button->Click();
    EXPECT_EQ(_granted, 2);
}

TEST_F(RewardButtonsTest, ReopenedAfterTheEndTimeTheButtonIsUnlockedAndBeforeItLocked) {
    {
        RewardTimerButton& button = MakeTimedButton();
        Step();
        _button->Click();
        ASSERT_TRUE(Locked(button));
    }
    // The next run of the game, two minutes later: still cooling down.
    _clock.Advance(2min);
    _save.Restart();
    // Installed again after Restart, just as SetUp does after Start, and before a timer is built
    // over the profile.
    _save.profile->SetClock([this] { return _clock.UtcNow(); });
    RewardTimerButton& again = MakeTimedButton();
    Step();
    EXPECT_TRUE(Locked(again));
    // The stored end time lay 240 s ahead and 120 s have passed. The new timer was never started
    // itself, so this value can only come from the save.
    EXPECT_NEAR(_timer->Timer(), 120.0f, 0.1f);

    // Two and three minutes make five, one more than the cool-down, so the end time has passed
    // before this button exists.
    _clock.Advance(3min);
    _save.Restart();
    _save.profile->SetClock([this] { return _clock.UtcNow(); });
    RewardTimerButton& later = MakeTimedButton();
    Step();
    EXPECT_TRUE(Unlocked(later));
}

TEST_F(RewardButtonsTest, TheClockSetADayBackKeepsTheRewardLockedForTheDay) {
    RewardTimerButton& button = MakeTimedButton();
    Step();
    _button->Click();
    // The end time is an absolute moment. With the clock a day earlier, 86400 s are added to the
    // 240 s that were left.
    _clock.Advance(-24h);
    _timer->SetTime();                                             // as a restart would read it
    EXPECT_NEAR(_timer->Timer(), 24.0f * 3600.0f + 240.0f, 1.0f);  // not bounded by the cool-down
    // About ten seconds of frames leave roughly 86630 s, which is 1443 minutes and 50 s; 1443
    // modulo 60 is 3, hence "03:50m" below.
    for (int i = 0; i < 60 * 10; ++i) {
        Frame();
    }
    EXPECT_TRUE(Locked(button));
    EXPECT_EQ(_timerText->text(), "03:50m");  // the hours are not shown
}

TEST_F(RewardButtonsTest, ATimeZoneChangeNeitherOpensNorLocksAReward) {
    SetZone("UTC0");
    RewardTimerButton& button = MakeTimedButton();
    Step();
    _button->Click();
    // The clock does not move during the loop, so any difference from this value would come from
    // the zone.
    const float left = _timer->Timer();
    // In POSIX notation the sign is reversed: JST-9 lies nine hours ahead of UTC and PST8PDT eight
    // behind. An end time kept in local time would shift by hours here. The last entry returns to
    // the starting zone.
    for (const char* zone : {"JST-9", "PST8PDT", "UTC0"}) {
        SCOPED_TRACE(zone);
        SetZone(zone);
        _timer->SetTime();
        EXPECT_FLOAT_EQ(_timer->Timer(), left);
    }
    // Once passed, the end time stays passed in every zone.
    _clock.Advance(5min);
    for (const char* zone : {"JST-9", "PST8PDT"}) {
        SCOPED_TRACE(zone);
        SetZone(zone);
        _timer->SetTime();
        // Five minutes passed on a four-minute cool-down: 240 - 300 = -60. The value is not
        // clamped at 0, since a negative time is what unlocks the button.
        EXPECT_NEAR(_timer->Timer(), -60.0f, 0.01f);
    }
    Step();
    EXPECT_TRUE(Unlocked(button));
}

TEST_F(RewardButtonsTest, TheTimeLeftShowsMinutesAndSecondsOnly) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, so 59.99 gives 59 and 0.4 gives 0. Whole hours drop out: 3900
    // s are 65 minutes, shown as 05, and 86640 s are 1444 minutes, shown as 04.
    for (const Case c : {Case{239.5f, "03:59m"}, Case{3900.0f, "05:00m"}, Case{59.99f, "00:59m"},
                         Case{60.0f, "01:00m"}, Case{86640.0f, "04:00m"}, Case{0.4f, "00:00m"}}) {
        EXPECT_EQ(RewardTimerButton::FormatRemaining(c.seconds), c.text);
    }
    // A cool-down of an hour and five minutes, as the button shows it.
    RewardTimerButton& button = MakeTimedButton(65.0f);
    Step();
    _button->Click();
    Step();  // one frame into 1 h 5 min
    // Just under 3900 s is 64 min 59 s, and 64 modulo 60 is 4. The lock follows the full time, not
    // the text.
    EXPECT_EQ(_timerText->text(), "04:59m");
    EXPECT_TRUE(Locked(button));
    // A whole amount is written without decimals, while a fraction is kept.
    EXPECT_EQ(RewardTimerButton::FormatReward(150.0f), "150");
    EXPECT_EQ(RewardTimerButton::FormatReward(2.5f), "2.5");
}

TEST_F(RewardButtonsTest, TheTakeAllButtonAfterThreeUsesShowsZeroOfThreeGreyedAndTakesNoPress) {
    RewardAttemptsButton& button = MakeButton<RewardAttemptsButton>();
    int clicked = 0;
    button.ButtonClicked.Add([&] { ++clicked; });
    button.Init(3);
    button.TryActivate(true);
    Step();
    EXPECT_EQ(_countText->text(), "3/3");
    for (int i = 0; i < 3; ++i) {
        _button->Click();
        // A press only raises ButtonClicked; whoever handles it has to spend the attempt. If the
        // press spent one too, three attempts would be gone before the third click.
        button.RemoveAttempt();
    }
    EXPECT_EQ(clicked, 3);
    EXPECT_EQ(_countText->text(), "0/3");
    EXPECT_EQ(_icon->color(), kFade);
    EXPECT_EQ(_label->color(), kFade);
    EXPECT_FALSE(_view->enabled());
    EXPECT_FALSE(button.IsPressable());
    _button->Click();
    // Raises the event directly, without going through Click, so the reward button itself has to
    // refuse the press.
    _button->onClick().Invoke();  // however the press is delivered
    EXPECT_EQ(clicked, 3);

    // The two calls together bring back the full count, the normal colours and the ready view; the
    // press below proves that clicks count again.
    button.RestartAttempts();
    button.TryActivate(true);
    EXPECT_EQ(_countText->text(), "3/3");
    EXPECT_EQ(_icon->color(), kIconColor);
    EXPECT_TRUE(_view->enabled());
    _button->Click();
    EXPECT_EQ(clicked, 4);
}

TEST_F(RewardButtonsTest, AHiddenNonInteractableOrLockedButtonPaysNothing) {
    struct Case {
        const char* name;
        void (*apply)(RewardButton&);
    };
    for (const Case c :
         {Case{"hidden", [](RewardButton& b) { b.gameObject().SetActive(false); }},
          Case{"disabled", [](RewardButton& b) { b.SetEnabled(false); }},
          Case{"not interactable", [](RewardButton& b) { b.ChangeInteractableState(false); }}}) {
        SCOPED_TRACE(c.name);
        // A new button for each case, since the state applied below stays on it.
        CubeRewardUpgradeButton& button = MakeButton<CubeRewardUpgradeButton>();
        int paid = 0;
        button.ButtonClicked.Add([&] { ++paid; });
        Step();
        button.UpdateView();
        _button->onClick().Invoke();
        // A press that pays comes first, so the unchanged count afterwards is due to the applied
        // state and not to a button that never worked.
        EXPECT_EQ(paid, 1);
        c.apply(button);
        _button->onClick().Invoke();
        EXPECT_EQ(paid, 1);
    }
    // Locked by its cool-down, even with its engine button made interactable again.
    RewardTimerButton& timed = MakeTimedButton();
    Step();
    _button->Click();
    ASSERT_EQ(_granted, 1);
    // Overrides only the engine button; the cool-down is still running, and both ways of pressing
    // must be refused because of it.
    timed.ChangeInteractableState(true);
    _button->Click();
    _button->onClick().Invoke();
    EXPECT_EQ(_granted, 1);
    // Hidden take-all: transparent and untouchable.
    RewardAttemptsButton& takeAll = MakeButton<RewardAttemptsButton>();
    int taken = 0;
    takeAll.ButtonClicked.Add([&] { ++taken; });
    takeAll.Init(3);
    // Attempts are left, so the refusal comes from the inactive state and not from an empty count.
    takeAll.TryActivate(false);
    Step();
    _button->onClick().Invoke();
    EXPECT_EQ(taken, 0);
}

TEST_F(RewardButtonsTest, TheReadyViewPlaysItsEffectsOnlyWhileEnabled) {
    RewardButton& button = MakeButton<CubeRewardUpgradeButton>();
    engine::GameObject* sparkles = nullptr;
    {
        engine::CreationBatch batch(world());
        sparkles = &engine::GameObject::Create("Sparkles");
    }
    _view->_sparklsParticle = sparkles;
    Step();
    // Switched off first, so that the true below cannot simply be the state in which the object
    // was created.
    button.DeactivateVisualEffects();
    EXPECT_FALSE(sparkles->activeSelf());
    button.ActivateVisualEffects();
    EXPECT_TRUE(sparkles->activeSelf());
}

TEST_F(RewardButtonsTest, ATimerNeedsItsProfileAndClock) {
    EXPECT_THROW(TimerRewardCurrency(4.0f, nullptr, TimerType::RewardGems, &_clock), std::invalid_argument);
    EXPECT_THROW(TimerRewardCurrency(4.0f, _save.profile.get(), TimerType::RewardGems, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(TimerRewardCurrency(-1.0f, _save.profile.get(), TimerType::RewardGems, &_clock),
                 std::invalid_argument);
    // Never started: 0, and a timer of another type is not moved by this one.
    TimerRewardCurrency gems(4.0f, _save.profile.get(), TimerType::RewardGems, &_clock);
    TimerRewardCurrency skill(4.0f, _save.profile.get(), TimerType::RewardSkill, &_clock);
    gems.SetTime();
    // With no end time in the profile the timer reads exactly 0, not a negative number.
    EXPECT_EQ(gems.Timer(), 0.0f);
    gems.StartTimer();
    gems.SetTime();
    skill.SetTime();
    // The clock has not moved since the start, so the full 4 x 60 s are left. The other timer
    // reads the same profile at the same moment and still gets 0, so end times are kept per timer
    // type.
    EXPECT_FLOAT_EQ(gems.Timer(), 240.0f);
    EXPECT_EQ(skill.Timer(), 0.0f);
}

}  // namespace
