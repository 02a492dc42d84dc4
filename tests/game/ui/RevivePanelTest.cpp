/*
 * Plays the revive offer frame by frame and checks that it ends in at most one answer: a revive,
 * or a close by press or by timeout. Showing the panel starts a wait and a fade-in, then a
 * countdown that closes the offer when it runs out. The fixture counts both outcomes through the
 * panel's events, and the tests press, hide, destroy or rescale time at different moments of that
 * sequence. Timings add up from the fade-in's 1.5 seconds and the 10 second countdown.
 */
#include "game/UI/RevivePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Templates/RevivePanelTemplateBuilder.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::UI::RevivePanel;

class RevivePanelTest : public testing_support::WorldFixture {
protected:
    // The revive screen as the game builds it, with its two answers counted.
    RevivePanel& Built(bool unscaledTime = true) {
        // Each call builds a separate panel. The time mode is set before the caller shows it, and
        // the handlers capture the fixture, whose counters must outlive the panel.
        RevivePanel& panel = engine::Instantiate(RevivePanelTemplateBuilder::Build());
        panel._unscaledTime = unscaledTime;
        panel.RewardGeted.Add([this] { ++revives; });
        panel.OnClickCloseButton.Add([this] { ++closes; });
        return panel;
    }
    static std::string Label(RevivePanel& panel) { return panel._timerText->text(); }
    static void PressRevive(RevivePanel& panel) { panel._reviveButton->Click(); }
    static void PressClose(RevivePanel& panel) { panel._closeButton->Click(); }

    int revives = 0;
    int closes = 0;
};

TEST_F(RevivePanelTest, ReadsTenDuringTheFadeThenCountsDownAndClosesAtTheFirstFrameAtOrBelowZero) {
    RevivePanel& panel = Built();
    panel.Show();
    EXPECT_EQ(Label(panel), "10");
    EXPECT_FLOAT_EQ(panel._fillCircle->fillAmount(), 1.0f);

    // The fade-in: a second's wait and half a second's fade, the countdown not started.
    float faded = 0.0f;
    // The 3 second cap keeps a countdown that never starts from looping forever; the assertion
    // after the loop then fails instead.
    while (!panel.CountingDown() && faded < 3.0f) {
        EXPECT_EQ(Label(panel), "10");
        Step();
        faded += kDt;
    }
    ASSERT_TRUE(panel.CountingDown());
    // Time is measured in whole frames, so the start may be off by up to three of them.
    EXPECT_NEAR(faded, RevivePanel::kFadeInDelay + RevivePanel::kFadeInDuration, 3.0f * kDt);
    EXPECT_NEAR(panel._canvasGroup->alpha(), 1.0f, 1.0e-4f);

    std::vector<std::string> labels;
    float previousTime = panel.CurrentTime();
    int frames = 0;
    while (closes == 0 && frames < 2000) {
        const std::string label = Label(panel);
        // Records a label only when it changes, so the list shows the order of the numbers and
        // would reveal a skipped or repeated one.
        if (labels.empty() || labels.back() != label) {
            labels.push_back(label);
        }
        const int size = panel._timerText->fontSize();
        EXPECT_LE(std::abs(size - panel.FontSizeDefault()), 15) << "the pulse stays within 15 of the size";
        EXPECT_NEAR(panel._fillCircle->fillAmount(), panel.CurrentTime() / panel._timeWait, 1.0e-5f);
        // Holds the time from before the step. After the loop it is the last value before closing,
        // which must be above zero while the current one is not; together they prove the panel
        // closed on the first possible frame.
        previousTime = panel.CurrentTime();
        Step();
        ++frames;
        if (closes == 0) {
            EXPECT_GT(panel.CurrentTime(), 0.0f) << "still open at or below zero";
        }
    }
    ASSERT_EQ(closes, 1);
    EXPECT_GT(previousTime, 0.0f);
    EXPECT_LE(panel.CurrentTime(), 0.0f);
    // The list ends at "1": a "0" is never shown while the offer is open.
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(revives, 0);
    EXPECT_FALSE(panel.OfferOpen());
    EXPECT_FALSE(panel._reviveButton->interactable());
    EXPECT_FALSE(panel._closeButton->interactable());

    StepSeconds(1.0f);
    EXPECT_NEAR(panel._canvasGroup->alpha(), 0.0f, 1.0e-4f) << "fades out";
    // Still one close after the fade-out, so the timeout answers only once.
    EXPECT_EQ(closes, 1);
}

TEST_F(RevivePanelTest, TheFontSizePulsesAroundItsAuthoredSize) {
    RevivePanel& panel = Built();
    panel.Show();
    // Two seconds goes past the 1.5 second fade-in, so the sampling starts with the countdown
    // running.
    StepSeconds(2.0f);
    // Both start outside any plausible font size, so the first sample replaces them.
    int smallest = 1000;
    int largest = 0;
    for (int i = 0; i < 120; ++i) {
        smallest = std::min(smallest, panel._timerText->fontSize());
        largest = std::max(largest, panel._timerText->fontSize());
        Step();
    }
    EXPECT_EQ(panel.FontSizeDefault(), RevivePanelTemplateBuilder::kTimerFontSize);
    // The pulse must really swing, by at least 14 each way; the countdown test holds the upper
    // limit of 15.
    EXPECT_LE(smallest, panel.FontSizeDefault() - 14);
    EXPECT_GE(largest, panel.FontSizeDefault() + 14);
}

struct ScaleCase {
    const char* name;
    bool unscaledTime;
    float timeScale;
    // Fade-in and countdown take 1.5 + 10 = 11.5 seconds, so 12 leaves half a second to spare.
    bool closed;  // within 12 s of real time
};

class RevivePanelScaleTest : public RevivePanelTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(RevivePanelScaleTest, TheCountdownFollowsRealTimeWhenAskedEvenWithTheGameStopped) {
    const ScaleCase& c = GetParam();
    RevivePanel& panel = Built(c.unscaledTime);
    // Set before the panel is shown, so the fade-in runs under this scale as well as the
    // countdown.
    engine::Time::SetTimeScale(c.timeScale);
    panel.Show();
    StepSeconds(12.0f);
    EXPECT_EQ(closes, c.closed ? 1 : 0);
    EXPECT_EQ(panel.OfferOpen(), !c.closed);
    // The scale is global to the engine, so it is put back for later tests. The checks above don't
    // abort on failure, which means this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RevivePanelScaleTest,
                         testing::Values(ScaleCase{"RealTimeAtScaleZero", true, 0.0f, true},
                                         ScaleCase{"GameTimeAtScaleZero", false, 0.0f, false},
                                         ScaleCase{"GameTimeAtScaleOne", false, 1.0f, true}),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(RevivePanelTest, APressDuringTheFadeInIsFinalAndNoCountdownFollows) {
    RevivePanel& panel = Built();
    panel.Show();
    // Half a second lies inside the one second wait before the fade, so the press comes before the
    // panel has begun to appear.
    StepSeconds(0.5f);
    ASSERT_FALSE(panel.CountingDown());
    PressRevive(panel);
    EXPECT_EQ(revives, 1);
    // Checks every frame instead of only the end, since a countdown that started and stopped again
    // would otherwise go unseen.
    for (int i = 0; i < 15 * 60; ++i) {
        Step();
        ASSERT_FALSE(panel.CountingDown()) << "a countdown started after the answer, frame " << i;
    }
    EXPECT_EQ(closes, 0);
    EXPECT_NEAR(panel._canvasGroup->alpha(), 0.0f, 1.0e-4f) << "the fade-in gave way to the fade-out";
}

struct PressCase {
    const char* name;
    bool firstRevive;
    bool duringFade;
};

class RevivePanelPressTest : public RevivePanelTest, public testing::WithParamInterface<PressCase> {};

TEST_P(RevivePanelPressTest, OnlyTheFirstPressAnswersTheOffer) {
    const PressCase& c = GetParam();
    RevivePanel& panel = Built();
    panel.Show();
    // At 0.3 seconds the fade-in is still waiting; at 3 the countdown has been running for 1.5.
    StepSeconds(c.duringFade ? 0.3f : 3.0f);
    // Two presses in one frame, the second of the other kind, then the first again.
    c.firstRevive ? PressRevive(panel) : PressClose(panel);
    c.firstRevive ? PressClose(panel) : PressRevive(panel);
    panel._reviveButton->onClick().Invoke();  // even past the not-interactable guard
    panel._closeButton->onClick().Invoke();
    // Longer than a whole fade-in and countdown, so a timer left running after the answer would
    // show up as an extra close.
    StepSeconds(15.0f);
    EXPECT_EQ(revives, c.firstRevive ? 1 : 0);
    EXPECT_EQ(closes, c.firstRevive ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RevivePanelPressTest,
                         testing::Values(PressCase{"ReviveThenClose", true, false},
                                         PressCase{"CloseThenRevive", false, false},
                                         PressCase{"ReviveThenCloseInTheFade", true, true},
                                         PressCase{"CloseThenReviveInTheFade", false, true}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RevivePanelTest, HidingThePanelEndsTheOfferAndItsCountdownAndTheNextShowCountsAfresh) {
    RevivePanel& panel = Built();
    panel.Show();
    // 2.5 seconds into the countdown, with 7.5 left when the panel is hidden.
    StepSeconds(4.0f);
    ASSERT_TRUE(panel.CountingDown());
    panel.Hide();
    StepSeconds(15.0f);
    EXPECT_EQ(closes, 0) << "a countdown running hidden closed an offer";
    EXPECT_FALSE(panel.OfferOpen());

    panel.Show();
    EXPECT_TRUE(panel.OfferOpen());
    EXPECT_EQ(Label(panel), "10");
    // At 10.5 seconds the new offer must still be open. A countdown resumed from the 7.5 seconds
    // left would have closed it at 9.
    StepSeconds(RevivePanel::kFadeInDelay + RevivePanel::kFadeInDuration + 9.0f);
    EXPECT_EQ(closes, 0) << "the new offer's countdown starts from the full time";
    // Brings the total to 12 seconds, past the 11.5 at which a full countdown ends.
    StepSeconds(1.5f);
    EXPECT_EQ(closes, 1);
}

TEST_F(RevivePanelTest, HidingDuringTheFadeInStartsNoCountdown) {
    RevivePanel& panel = Built();
    panel.Show();
    StepSeconds(0.4f);
    panel.Hide();
    StepSeconds(15.0f);
    EXPECT_FALSE(panel.CountingDown());
    // Neither counter ever goes down, so a sum of zero means that neither event was raised.
    EXPECT_EQ(closes + revives, 0);
}

TEST_F(RevivePanelTest, DestroyingThePanelWhileItCountsStopsEverything) {
    RevivePanel& panel = Built();
    panel.Show();
    StepSeconds(3.0f);
    ASSERT_TRUE(panel.CountingDown());
    engine::Object::Destroy(&panel.gameObject());
    // The panel reference may be dangling from here on, so only the fixture's own counters are
    // read.
    StepSeconds(12.0f);
    EXPECT_EQ(closes + revives, 0);
}

TEST_F(RevivePanelTest, ATimeWaitOfZeroClosesAsSoonAsTheFadeIsOver) {
    RevivePanel& panel = Built();
    // Changed before the panel is shown, so the countdown starts at zero. The fill would then be 0
    // / 0 by plain division, yet it must read 0.
    panel._timeWait = 0.0f;
    panel.Show();
    StepSeconds(RevivePanel::kFadeInDelay + RevivePanel::kFadeInDuration + 0.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(panel._fillCircle->fillAmount(), 0.0f);
}

}  // namespace
