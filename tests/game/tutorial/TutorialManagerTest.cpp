/*
 * Drives a tutorial runner over click steps on a bare UI canvas. A runner fades in, places a hole
 * over the current step's control, waits for that control's click, moves on in a later frame and
 * fades out after the last step. The tests build controls with MakeControl and a woken runner with
 * MakeRunner, then call Show and advance by frames; three frames complete the fade-in. Some clicks
 * are taps through the event system, which the dimming can block, while others are sent straight
 * to the button. Time is real time, so a few tests set the global time scale to zero.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/MaskItem.h"
#include "game/CoreTutorial/PayloadMask.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Templates/TutorialTemplateBuilder.h"

namespace {

using CoreTutorial::ClickStep;
using CoreTutorial::TutorialManager;
using engine::ui::Button;

class TutorialManagerTest : public ui_test::UiFixture {
protected:
    // One button with its step and a count of the clicks that reached it, whether or not the
    // runner took notice.
    struct Control {
        Button* button = nullptr;
        ClickStep* step = nullptr;
        int clicks = 0;
    };

    // A button at a canvas position with a click step on it (hole picture and size as given).
    Control& MakeControl(const std::string& name, glm::vec2 position, std::string sprite = "",
                         glm::vec2 holeSize = {0.0f, 0.0f}) {
        // Held by pointer because the click listener and the tests keep references to the control;
        // stored by value it would move when the vector grows.
        _controls.push_back(std::make_unique<Control>());
        Control& c = *_controls.back();
        c.button = &engine::ui::UiFactory::CreateButton(root(), name, name, {200, 200});
        engine::ui::RectTransform::Of(c.button->gameObject()).SetAnchoredPosition(position);
        c.button->onClick().AddListener([&c] { ++c.clicks; });
        c.step = &c.button->gameObject().AddComponent<ClickStep>();
        c.step->_button = c.button;
        c.step->_spriteMask = std::move(sprite);
        c.step->_size = holeSize;
        // Comes after the button, picture and size are filled in. A fit margin or a cleared button
        // set after this call still counts, as later tests rely on.
        c.step->Configure();
        return c;
    }

    // A runner over the given steps, each pointed at from the step's own place; awake.
    TutorialManager& MakeRunner(const std::vector<Control*>& steps) {
        // The arrays are indexed right away, so the builder must have sized them for the number of
        // steps.
        TutorialManager& runner =
            TutorialTemplateBuilder::BuildRunner(root(), "Runner", static_cast<int>(steps.size()));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            runner._tutorialStep[i] = steps[i]->step;
            runner._startPositions[i] = &steps[i]->button->transform();
            runner._targetPositions[i] = &steps[i]->button->transform();
        }
        // Done last, so that the steps and positions are in place when the runner wakes.
        runner.gameObject().SetActive(true);
        return runner;
    }

    // The alpha of the dimming panel: 0 when idle, 0.5 when fully faded in.
    static float Dimming(const TutorialManager& runner) { return runner._imagePanel->color().a; }
    // A shown hole has scale exactly 1, so any other scale reads as hidden.
    static bool HoleShown(const TutorialManager& runner) {
        return runner._mask->transform().localScale().x == 1.0f;
    }
    // A real tap at the button's centre on the screen, which whatever lies on top may take.
    // Calling Click() on the button itself skips that and reaches it even under the dimming.
    void Click(const Control& c) {
        Tap(engine::ui::RectTransform::Of(c.button->gameObject()).screenRect().center());
    }

    std::vector<std::unique_ptr<Control>> _controls;
};

TEST_F(TutorialManagerTest, FadesInOverAFewHundredthsOfASecondOfRealTimeThenShowsTheFirstStep) {
    Control& a = MakeControl("A", {0, 0});
    TutorialManager& runner = MakeRunner({&a});
    EXPECT_FLOAT_EQ(Dimming(runner), 0.0f);
    EXPECT_FALSE(HoleShown(runner));
    engine::Time::SetTimeScale(0.0f);  // real time: a paused battle still fades in
    runner.Show();
    Step(2);
    // Two frames of 1/60 s are two thirds of the 0.05 s fade, and two thirds of 0.5 is 1/3. The
    // hole has to wait for the fade to finish.
    EXPECT_NEAR(Dimming(runner), 1.0f / 3.0f, 1e-5f);
    EXPECT_FALSE(HoleShown(runner));
    Step();  // 0.05 s
    EXPECT_FLOAT_EQ(Dimming(runner), 0.5f);
    EXPECT_TRUE(HoleShown(runner));
    EXPECT_TRUE(runner._softMask->enabled());
    EXPECT_EQ(runner._mask->transform().position(), a.button->transform().position());
    EXPECT_TRUE(runner._pointer->gameObject().activeSelf());
    EXPECT_TRUE(runner.HandSequence().IsActive());
    // The time scale is a global setting, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TutorialManagerTest, TheDimmingTakesTouchesOutsideTheHoleAndTheControlInItGetsItsClick) {
    Control& a = MakeControl("A", {-300, 0});
    Control& other = MakeControl("Other", {300, 0});
    TutorialManager& runner = MakeRunner({&a});
    runner.Show();
    Step(3);
    Click(other);
    Step(2);
    // The tap on the other button ends at the dimming, and the runner does not count it as
    // progress.
    EXPECT_EQ(other.clicks, 0);
    EXPECT_EQ(runner.NumberStep, 0);
    Click(a);
    EXPECT_EQ(a.clicks, 1);
    Step();
    // The click is counted in the frame after it. With one step in the list, number 1 is past the
    // end, so the fade-out begins.
    EXPECT_EQ(runner.NumberStep, 1);
    EXPECT_TRUE(runner.IsFadingOut());
    Step(3);
    EXPECT_FALSE(runner.IsShowing());
    EXPECT_FLOAT_EQ(Dimming(runner), 0.0f);
    EXPECT_FALSE(runner._softMask->enabled());
    EXPECT_FALSE(runner.HandSequence().IsActive());
    Click(other);  // idle, the runner takes no touch
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(TutorialManagerTest, WhileItFadesInTouchesGoThroughAndTheStepIsNotYetListening) {
    Control& a = MakeControl("A", {-300, 0});
    Control& other = MakeControl("Other", {300, 0});
    TutorialManager& runner = MakeRunner({&a});
    runner.Show();
    Step();
    ASSERT_TRUE(runner.IsFadingIn());
    Click(other);
    // Both taps get through because the dimming does not block yet, but the step has not begun to
    // listen. The player's click therefore does its normal work without completing the step.
    Click(a);
    EXPECT_EQ(other.clicks, 1);
    EXPECT_EQ(a.clicks, 1);
    Step(3);
    EXPECT_EQ(runner.NumberStep, 0) << "a click before the step runs is not the step's";
    runner.FadeOutNow();  // what the tutorial's last action does then
    Step(3);
    EXPECT_FALSE(runner.IsShowing());
}

TEST_F(TutorialManagerTest, TwoClicksWithinAFrameCompleteTheStepOnce) {
    Control& a = MakeControl("A", {0, 300});
    Control& b = MakeControl("B", {0, -300});
    TutorialManager& runner = MakeRunner({&a, &b});
    runner.Show();
    Step(3);
    a.button->Click();
    // If both clicks counted, the runner would pass over B and finish without waiting for it.
    a.button->Click();
    Step();
    EXPECT_EQ(runner.NumberStep, 1);
    // By now the runner waits for B, so a further click on A must change nothing.
    a.button->Click();
    Step(2);
    EXPECT_EQ(runner.NumberStep, 1);
    EXPECT_EQ(runner._mask->transform().position(), b.button->transform().position());
}

// Picture and size are inherited separately: a step may give one and keep the other from the step
// before.
struct HoleCase {
    const char* name;
    std::string sprite;  // of step 1
    glm::vec2 size;      // of step 1
    std::string expectedSprite;
    glm::vec2 expectedSize;
};

TEST_F(TutorialManagerTest, AStepWithoutAPictureOrWithAZeroSizeKeepsTheHolesPrevious) {
    // The first step sets "Circle" at {120, 90}, and what the second leaves open must come from
    // there. "Ring" with width 1e-6 counts as having no size, so the picture changes while {120,
    // 90} stays.
    const HoleCase cases[] = {
        {"both given", "Square", {50, 80}, "Square", {50, 80}},
        {"no picture", "", {50, 80}, "Circle", {50, 80}},
        {"zero size", "Square", {0, 0}, "Square", {120, 90}},
        {"a size just off zero", "Ring", {1e-6f, 0}, "Ring", {120, 90}},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Control& first = MakeControl("First", {0, 300}, "Circle", {120, 90});
        Control& second = MakeControl("Second", {0, -300}, c.sprite, c.size);
        TutorialManager& runner = MakeRunner({&first, &second});
        runner.Show();
        Step(3);
        first.button->Click();
        Step();
        ASSERT_EQ(runner.NumberStep, 1);
        EXPECT_EQ(runner._mask->Sprite(), c.expectedSprite);
        EXPECT_EQ(runner._mask->Size(), c.expectedSize);
        // The case's objects go before the next case begins, and the step lets the scene settle
        // without them, so that an old runner can't cover the new buttons.
        engine::Object::Destroy(&runner.gameObject());
        engine::Object::Destroy(&first.button->gameObject());
        engine::Object::Destroy(&second.button->gameObject());
        Step();
    }
}

TEST_F(TutorialManagerTest, AStepFittedToItsButtonSizesTheHoleAsTheButtonIsDrawn) {
    Control& a = MakeControl("A", {0, 0}, "Circle");
    a.button->transform().SetLocalScale(glm::vec3(1.5f));  // a card shown larger
    a.step->_fitMargin = 40.0f;
    TutorialManager& runner = MakeRunner({&a});
    runner.Show();
    Step(3);
    // The button is 200 wide and drawn at 1.5, giving 300; the margin of 40 is added once, after
    // the scaling, and is not itself scaled.
    EXPECT_EQ(runner._mask->Size(), glm::vec2(340.0f, 340.0f));
}

TEST_F(TutorialManagerTest, AHoleFittedToItsButtonGrowsWithTheButtonsEntry) {
    // A lobby's button still growing in from a fifth of its size when its step starts.
    Control& a = MakeControl("A", {0, 0}, "Circle");
    a.button->transform().SetLocalScale(glm::vec3(0.2f));
    a.step->_fitMargin = 40.0f;
    TutorialManager& runner = MakeRunner({&a});
    runner.Show();
    Step(3);
    ASSERT_EQ(runner.NumberStep, 0);
    // 200 * 0.2 + 40 = 80 at first, then 200 * 1 + 40 = 240. The size has to be worked out again
    // while the step waits; measured just once, the hole would stay too small for the grown
    // button.
    EXPECT_EQ(runner._mask->Size(), glm::vec2(80.0f, 80.0f));
    a.button->transform().SetLocalScale(glm::vec3(1.0f));
    Step();
    EXPECT_EQ(runner._mask->Size(), glm::vec2(240.0f, 240.0f));
}

TEST_F(TutorialManagerTest, AStepWithTheHandOffShowsTheHoleButNoHand) {
    Control& a = MakeControl("A", {0, 0});
    // Built without MakeRunner so that the hand can be switched off before the runner wakes.
    TutorialManager& runner = TutorialTemplateBuilder::BuildRunner(root(), "Runner", 1);
    runner._tutorialStep[0] = a.step;
    runner._isPointerActivated[0] = false;
    runner.gameObject().SetActive(true);
    runner.Show();
    Step(3);
    EXPECT_TRUE(HoleShown(runner));
    EXPECT_FALSE(runner._pointer->gameObject().activeSelf());
    EXPECT_FALSE(runner.HandSequence().IsActive());
}

TEST_F(TutorialManagerTest, TheHandGoesBackAndForthForeverInRealTime) {
    Control& a = MakeControl("A", {-300, -300});
    Control& target = MakeControl("Target", {300, 300});
    TutorialManager& runner = MakeRunner({&a});
    // Changed after waking but before Show, which is still in time for the hand's path.
    runner._targetPositions[0] = &target.button->transform();
    runner.Show();
    Step(3);
    engine::Transform& hand = runner._pointer->transform();
    const glm::vec3 from = a.button->transform().position();
    const glm::vec3 to = target.button->transform().position();
    EXPECT_EQ(hand.position(), from);
    // During the delay the hand rests at its start, fully transparent.
    EXPECT_FLOAT_EQ(runner._pointer->color().a, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    // One pass takes 12 s after the delay: 3 in, 3 to press, then 6 to release and go back out.
    // The checks sit at the ends of these parts, with a small tolerance because frames don't land
    // exactly on them.
    StepSeconds(0.25f + 3.0f);  // the delay, then the move in
    EXPECT_NEAR(hand.position().x, to.x, 1.0f);
    EXPECT_NEAR(runner._pointer->color().a, 1.0f, 0.02f);
    StepSeconds(3.0f);  // pressed: smaller and tilted
    EXPECT_NEAR(hand.localScale().x, 0.8f, 0.01f);
    StepSeconds(6.0f);  // released, then back out to the start
    EXPECT_NEAR(hand.position().x, from.x, 1.0f);
    StepSeconds(3.0f);  // the next pass plays backwards: in again
    EXPECT_NEAR(hand.position().x, to.x, 1.0f);
    // Five more passes of 12 s, after which the motion must still be alive.
    StepSeconds(60.0f);
    EXPECT_TRUE(runner.HandSequence().IsActive());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TutorialManagerTest, AReplacedStepIsTheOneWaitedFor) {
    Control& a = MakeControl("A", {0, 500});
    Control& b = MakeControl("B", {0, 0});
    Control& c = MakeControl("C", {0, -500});
    Control& replacement = MakeControl("Replacement", {300, -500});
    TutorialManager& runner = MakeRunner({&a, &b, &c});
    // Steps may be swapped on a woken runner before it reaches them. The target is changed as
    // well, as it is held apart from the step.
    runner.SetClickStep(2, replacement.step);
    runner.SetTargetPosition(2, &replacement.button->transform());
    // Valid indices for three steps are 0 to 2, so one past the end and -1 are both refused.
    EXPECT_THROW(runner.SetClickStep(3, replacement.step), std::out_of_range);
    EXPECT_THROW(runner.SetStartPosition(-1, nullptr), std::out_of_range);
    runner.Show();
    Step(3);
    a.button->Click();
    Step();
    b.button->Click();
    Step();
    ASSERT_EQ(runner.NumberStep, 2);
    // C was taken out of the list, so its click must leave the runner waiting at the same number.
    c.button->Click();
    Step(2);
    EXPECT_EQ(runner.NumberStep, 2);
    EXPECT_EQ(runner._mask->transform().position(), replacement.button->transform().position());
    replacement.button->Click();
    Step();
    EXPECT_EQ(runner.NumberStep, 3);
}

TEST_F(TutorialManagerTest, AnEmptyListOrAFinishedRunnerDoesNothingOnShow) {
    TutorialManager& empty = MakeRunner({});
    empty.Show();
    Step(5);
    EXPECT_FALSE(empty.IsShowing());
    EXPECT_FLOAT_EQ(Dimming(empty), 0.0f);

    Control& a = MakeControl("A", {0, 0});
    TutorialManager& runner = MakeRunner({&a});
    runner.Show();
    Step(3);
    a.button->Click();
    Step(5);
    ASSERT_FALSE(runner.IsShowing());
    // The runner stands past its last step and is not rewound, so a second Show finds nothing to
    // display.
    runner.Show();
    Step(3);
    EXPECT_FALSE(runner.IsShowing());
    EXPECT_FLOAT_EQ(Dimming(runner), 0.0f);
}

TEST_F(TutorialManagerTest, AStepWhoseButtonIsMissingOrHiddenEndsAtOnceAndSaysSo) {
    Control& hidden = MakeControl("Hidden", {0, 300});
    Control& none = MakeControl("None", {0, 0});
    Control& last = MakeControl("Last", {0, -300});
    hidden.button->gameObject().SetActive(false);
    none.step->_button = nullptr;
    TutorialManager& runner = MakeRunner({&hidden, &none, &last});
    runner.Show();
    // The three frames cover the fade-in and both steps that can't be completed. Waiting for a
    // click on either would hold the player under the dimming for good, so the runner goes on to
    // the third control.
    Step(3);
    EXPECT_EQ(runner.NumberStep, 2);
    EXPECT_EQ(hidden.step->Reports().size(), 1u);
    EXPECT_NE(hidden.step->Reports()[0].find("hidden"), std::string::npos);
    EXPECT_EQ(none.step->Reports().size(), 1u);
    EXPECT_EQ(runner._mask->transform().position(), last.button->transform().position());
}

TEST_F(TutorialManagerTest, FadingOutARunnerStillShowingStopsItsStep) {
    Control& a = MakeControl("A", {0, 0});
    TutorialManager& fadingIn = MakeRunner({&a});
    fadingIn.Show();
    Step();
    ASSERT_TRUE(fadingIn.IsFadingIn());
    // Stopped in the middle of the fade-in: the panel must go back to clear, and the hole must not
    // open afterwards.
    fadingIn.FadeOutNow();
    Step(3);
    EXPECT_FALSE(fadingIn.IsShowing());
    EXPECT_FLOAT_EQ(Dimming(fadingIn), 0.0f);
    EXPECT_FALSE(HoleShown(fadingIn));

    Control& b = MakeControl("B", {0, 400});
    TutorialManager& waiting = MakeRunner({&b});
    waiting.Show();
    Step(3);
    // Stopped while a step is waiting: the step has to stop listening too, or the later click
    // would still move the number on.
    waiting.FadeOutNow();
    Step(3);
    EXPECT_FALSE(waiting.IsShowing());
    EXPECT_FALSE(b.step->IsRunning());
    b.button->Click();
    Step();
    EXPECT_EQ(waiting.NumberStep, 0);
}

// The case shortens one or more arrays of a runner with two steps. The message is compared
// character by character, including its spelling and the array's length at the end.
struct ArrayCase {
    const char* name;
    void (*shorten)(TutorialManager&);
    const char* message;
};

TEST_F(TutorialManagerTest, AuthoredArraysShorterThanTheStepsFailTheWakeUpInOrder) {
    // The "pointer" case shortens two arrays and expects the message for the first, which pins the
    // order of the checks. A length of 1 is already too short for two steps.
    const ArrayCase cases[] = {
        {"pointer",
         [](TutorialManager& r) {
             r._isPointerActivated.resize(1);
             r._startPositions.clear();
         },
         "array isPointerActivated smaller than list of steps: 1"},
        {"rotations", [](TutorialManager& r) { r._targetRotations.clear(); },
         "array targetRotations smaller than list of steps: 0"},
        {"starts", [](TutorialManager& r) { r._startPositions.resize(1); },
         "array startPostions smaller than list of steps: 1"},
        {"targets", [](TutorialManager& r) { r._targetPositions.clear(); },
         "array targetPositions smaller than list of steps: 0"},
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager& runner = TutorialTemplateBuilder::BuildRunner(root(), "Runner", 2);
        c.shorten(runner);
        try {
            // Called directly on a runner that has not been activated, so that the exception
            // arrives in this try block.
            runner.Awake();
            // Records the failure without returning, so the runner below is still destroyed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        engine::Object::Destroy(&runner.gameObject());
        Step();
    }
}

}  // namespace
