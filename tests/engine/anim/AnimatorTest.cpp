#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using engine::anim::Animator;
using engine::anim::AnimatorController;

AnimatorController::Condition If(const std::string& parameter) {
    return {parameter, AnimatorController::ConditionMode::If, 0.0f, -1};
}
AnimatorController::Condition IfNot(const std::string& parameter) {
    return {parameter, AnimatorController::ConditionMode::IfNot, 0.0f, -1};
}

// Idle, a looping attack of 1 s whose blow lands at 0.4 s (played at "SpeedAttack"), and a die state.
engine::anim::AnimatorControllerPtr Fighter() {
    auto controller = std::make_shared<AnimatorController>("Fighter");
    controller->AddBool("Attack").AddTrigger("Die").AddFloat("SpeedAttack", 1.0f);
    controller->AddState({"Idle", {"Idle", 1.0f, true, {}}, 1.0f, {}});
    controller->AddState({"Attack", {"Attack", 1.0f, true, {{0.4f, "Blow"}}}, 1.0f, "SpeedAttack"});
    controller->AddState({"Die", {"Die", 1.0f, false, {{0.0f, "Fell"}}}, 1.0f, {}});
    controller->AddTransition({"", "Die", {If("Die")}});
    controller->AddTransition({"Idle", "Attack", {If("Attack")}});
    controller->AddTransition({"Attack", "Idle", {IfNot("Attack")}});
    return controller;
}

class AnimatorTest : public testing_support::WorldFixture {
protected:
    Animator& Make() {
        engine::GameObject& object = engine::GameObject::Create("Unit");
        Animator& animator = object.AddComponent<Animator>(Fighter());
        animator.SetEventHandler("Blow", [this] { ++blows; });
        animator.SetEventHandler("Fell", [this] { ++falls; });
        return animator;
    }
    int blows = 0;
    int falls = 0;
};

TEST_F(AnimatorTest, ParametersAreSetByNameAndUnknownNamesOrKindsAreIgnored) {
    Animator& animator = Make();
    animator.SetBool("Attack", true);
    animator.SetFloat("SpeedAttack", 2.5f);
    animator.SetFloat("Attack", 9.0f);  // wrong kind
    animator.SetBool("Nothing", true);  // unknown
    EXPECT_TRUE(animator.GetBool("Attack"));
    EXPECT_EQ(animator.GetFloat("SpeedAttack"), 2.5f);
    EXPECT_FALSE(animator.GetBool("Nothing"));
    EXPECT_EQ(animator.GetFloat("Nothing"), 0.0f);
}

// Past the few values an animator holds inline, every value still reads back and drives its transition.
TEST_F(AnimatorTest, AControllerWithManyParametersKeepsEveryValue) {
    auto controller = std::make_shared<AnimatorController>("Busy");
    for (int i = 0; i < 12; ++i) {
        controller->AddFloat("F" + std::to_string(i), static_cast<float>(i));
    }
    controller->AddBool("Go");
    controller->AddState({"Wait", {"Wait", 1.0f, true, {}}, 1.0f, {}});
    controller->AddState({"Run", {"Run", 1.0f, true, {}}, 1.0f, "F11"});
    controller->AddTransition({"Wait", "Run", {If("Go")}});
    Animator& animator = engine::GameObject::Create("Unit").AddComponent<Animator>(controller);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(animator.GetFloat("F" + std::to_string(i)), static_cast<float>(i));
    }
    animator.SetFloat("F11", 0.5f);
    animator.SetBool("Go", true);
    world().StepFrames(10, 0.1f);
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
    EXPECT_EQ(animator.GetFloat("F3"), 3.0f);
}

// Transitions are looked at again whenever something they read changes: a value set between advances, a
// value set by an event handler, and, for a transition that waits for the clip's end, the passing time alone.
TEST_F(AnimatorTest, ATransitionAppliesAsSoonAsWhatItReadsChanges) {
    auto controller = std::make_shared<AnimatorController>("Steps");
    controller->AddBool("Go").AddBool("Back").AddTrigger("Done");
    controller->AddState({"A", {"A", 1.0f, true, {{0.5f, "Half"}}}, 1.0f, {}});
    controller->AddState({"B", {"B", 1.0f, false, {}}, 1.0f, {}});
    controller->AddState({"C", {"C", 1.0f, true, {}}, 1.0f, {}});
    controller->AddTransition({"A", "B", {If("Go")}});
    AnimatorController::Transition waits{"B", "C", {}};
    waits.exitTime = true;
    controller->AddTransition(waits);
    controller->AddTransition({"C", "A", {If("Back")}});
    Animator& animator = engine::GameObject::Create("Unit").AddComponent<Animator>(controller);
    animator.SetEventHandler("Half", [&animator] { animator.SetBool("Go", true); });

    world().StepFrames(3, 0.1f);
    EXPECT_EQ(animator.currentStateName(), "A");  // nothing changed: it stays
    world().StepFrames(3, 0.1f);                  // the event at 0.5 s sets Go
    EXPECT_EQ(animator.currentStateName(), "B");
    world().StepFrames(12, 0.1f);  // B's clip ends after 1 s: time alone moves it on
    EXPECT_EQ(animator.currentStateName(), "C");
    world().StepFrames(5, 0.1f);
    EXPECT_EQ(animator.currentStateName(), "C");
    animator.SetBool("Back", true);
    world().StepFrames(1, 0.1f);
    EXPECT_EQ(animator.currentStateName(), "A");
}

struct SpeedCase {
    float speed;
    int blowsIn3Seconds;
};

class AttackSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AttackSpeedTest, TheAttackPlaysAtTheSpeedParameterAndItsEventTimesEveryBlow) {
    Animator& animator = Make();
    animator.SetFloat("SpeedAttack", GetParam().speed);
    animator.SetBool("Attack", true);
    // The attack starts in the first frame: blows land at (0.4 + k) / speed seconds of its play.
    world().StepFrames(30, 0.1f);
    EXPECT_EQ(blows, GetParam().blowsIn3Seconds);
    EXPECT_EQ(animator.currentStateName(), "Attack");
}

INSTANTIATE_TEST_SUITE_P(Speeds, AttackSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 3}, SpeedCase{2.0f, 6}, SpeedCase{0.5f, 2},
                                           SpeedCase{0.0f, 0}));

struct SpeedParameterCase {
    const char* what;
    bool stateFirst;        // the state is added before its speed parameter
    const char* speedName;  // the parameter the state names
    float stateTime;        // after 1 s with "Rate" at 2
};

class SpeedParameterTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedParameterCase> {};

// The speed parameter is found by name once, whichever is added first; a name of another kind or no
// parameter at all plays the state at speed 0, as reading it by name would.
TEST_P(SpeedParameterTest, AStatePlaysAtTheFloatItNames) {
    const SpeedParameterCase c = GetParam();
    auto controller = std::make_shared<AnimatorController>("Runner");
    if (!c.stateFirst) {
        controller->AddFloat("Rate", 1.0f).AddBool("Flag");
    }
    controller->AddState({"Run", {"Run", 1.0f, true, {}}, 1.0f, c.speedName});
    if (c.stateFirst) {
        controller->AddFloat("Rate", 1.0f).AddBool("Flag");
    }
    Animator& animator = engine::GameObject::Create("Unit").AddComponent<Animator>(controller);
    animator.SetFloat("Rate", 2.0f);
    animator.SetBool("Flag", true);
    world().StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(animator.stateTime(), c.stateTime) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Orders, SpeedParameterTest,
                         ::testing::Values(SpeedParameterCase{"parameter first", false, "Rate", 2.0f},
                                           SpeedParameterCase{"state first", true, "Rate", 2.0f},
                                           SpeedParameterCase{"a bool", false, "Flag", 0.0f},
                                           SpeedParameterCase{"unknown", true, "Nothing", 0.0f}));

TEST_F(AnimatorTest, LeavingTheAttackStopsTheBlowsAndComingBackStartsANewCycle) {
    Animator& animator = Make();
    animator.SetBool("Attack", true);
    world().StepFrames(7, 0.1f);  // the attack starts in frame 1: 0.6 s into it
    EXPECT_EQ(blows, 1);
    animator.SetBool("Attack", false);
    world().StepFrames(10, 0.1f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetBool("Attack", true);
    world().StepFrames(3, 0.1f);  // the new cycle starts over: 0.3 s into it
    EXPECT_EQ(blows, 1);
    world().StepFrames(1, 0.1f);
    EXPECT_EQ(blows, 2);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFiresAndAnEventAtZeroFiresOnEntry) {
    Animator& animator = Make();
    animator.SetTrigger("Die");
    EXPECT_TRUE(animator.IsTriggerSet("Die"));
    world().StepFrames(1, 0.1f);
    EXPECT_EQ(animator.currentStateName(), "Die");
    EXPECT_FALSE(animator.IsTriggerSet("Die"));
    EXPECT_EQ(falls, 1);
    world().StepFrames(30, 0.1f);
    EXPECT_EQ(falls, 1);  // a one-shot clip raises its events once
}

TEST_F(AnimatorTest, AnAnimatorSwitchedOnAgainStartsFreshAndADisabledOneDoesNotAdvance) {
    Animator& animator = Make();
    animator.SetBool("Attack", true);
    world().StepFrames(3, 0.1f);
    animator.gameObject().SetActive(false);
    world().StepFrames(20, 0.1f);
    EXPECT_EQ(blows, 0);
    animator.gameObject().SetActive(true);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Attack"));
    EXPECT_EQ(animator.GetFloat("SpeedAttack"), 1.0f);
}

// A handler that swaps the controller while a step passes more events of its clip: the old clip is still
// read whole (its controller is held only by the animator; a sanitised build catches a freed read).
TEST_F(AnimatorTest, AHandlerThatReplacesTheControllerLeavesTheRestOfTheStepsEventsRaised) {
    std::vector<std::string> raised;
    for (const bool loop : {false, true}) {
        raised.clear();
        auto controller = std::make_shared<AnimatorController>("Swapped");
        controller->AddState({"Play", {"Play", 1.0f, loop, {{0.2f, "First"}, {0.4f, "Second"}}}, 1.0f, {}});
        engine::GameObject& object = engine::GameObject::Create("Swapping");
        Animator& animator = object.AddComponent<Animator>(std::move(controller));
        animator.SetEventHandler("First", [&] {
            raised.push_back("First");
            animator.SetController(Fighter());
        });
        animator.SetEventHandler("Second", [&] { raised.push_back("Second"); });
        animator.Advance(0.5f);
        EXPECT_EQ(raised, (std::vector<std::string>{"First", "Second"})) << "loop " << loop;
        EXPECT_EQ(animator.currentStateName(), "Idle");
    }
}

// Steps of uneven length, many of them raising nothing, some ending exactly on an event and some passing
// whole cycles: each event is raised once per time it is reached, whatever the steps between.
TEST_F(AnimatorTest, EventsAreRaisedOncePerPassingHoweverTheTimeIsStepped) {
    auto controller = std::make_shared<AnimatorController>("Stepped");
    // One at the start and one at the very end of the clip.
    controller->AddState(
        {"Loop", {"Loop", 1.0f, true, {{0.0f, "Start"}, {0.25f, "Quarter"}, {1.0f, "End"}}}, 1.0f, {}});
    engine::GameObject& object = engine::GameObject::Create("Stepper");
    Animator& animator = object.AddComponent<Animator>(std::move(controller));
    std::vector<std::string> raised;
    for (const char* name : {"Start", "Quarter", "Half", "End"}) {
        animator.SetEventHandler(name, [&raised, name] { raised.emplace_back(name); });
    }
    auto step = [&](float dt) {
        raised.clear();
        animator.Advance(dt);
        return raised;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(step(0.125f), (Names{"Start"}));         // 0.125: the start, on entry
    EXPECT_EQ(step(0.0625f), Names{});                 // 0.1875
    EXPECT_EQ(step(0.0625f), (Names{"Quarter"}));      // 0.25: exactly on it
    EXPECT_EQ(step(0.125f), Names{});                  // 0.375: not again from where it was
    EXPECT_EQ(step(0.5f), Names{});                    // 0.875
    EXPECT_EQ(step(0.125f), (Names{"End", "Start"}));  // 1.0: the end and the next cycle's start
    EXPECT_EQ(step(0.125f), Names{});                  // 1.125
    EXPECT_EQ(step(2.25f),
              (Names{"Quarter", "End", "Start", "Quarter", "End", "Start", "Quarter"}));  // 3.375
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(step(0.125f), Names{}) << i;  // up to 3.875
    }
    EXPECT_EQ(step(0.25f), (Names{"End", "Start"}));  // 4.125

    // A one-shot clip: each event once, the last one when the time reaches it.
    auto once = std::make_shared<AnimatorController>("Once");
    once->AddState({"Play", {"Play", 1.0f, false, {{0.5f, "Half"}, {0.75f, "End"}}}, 1.0f, {}});
    animator.SetController(std::move(once));
    EXPECT_EQ(step(0.25f), Names{});
    EXPECT_EQ(step(0.25f), (Names{"Half"}));
    EXPECT_EQ(step(0.125f), Names{});
    EXPECT_EQ(step(0.125f), (Names{"End"}));
    EXPECT_EQ(step(5.0f), Names{});
}

TEST(AnimatorControllerTest, ATransitionNamingAnUnknownStateOrParameterIsRejected) {
    AnimatorController controller("Broken");
    controller.AddBool("Go");
    controller.AddState({"A", {}, 1.0f, {}});
    EXPECT_THROW(controller.AddTransition({"A", "B", {}}), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition({"A", "A", {If("Stop")}}), std::invalid_argument);
}

}  // namespace
