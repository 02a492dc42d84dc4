/*
 * Checks how bus events and the end of a countdown become the engine's time scale and fixed step.
 * The controller works out a target scale from the round state, the remote factor and the chosen
 * speed, and moves towards it over a tenth of a second of real time. Pauses are counted: while the
 * count is above zero the scale is held at 0 and the fixed step at 1000 s, and other changes just
 * update the target. The last release goes to that target. Tests dispatch an event, let the change
 * settle and read the engine's global time values.
 */
#include <any>
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/BusEventHandlers/BusEventsTimeController.h"
#include "game/Core/TimeScaleHandler.h"
#include "game/DVR.h"
#include "game/RemoteConfig.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;

// Counts the physics steps that run.
class FixedStepCounter : public engine::Component {
public:
    // Runs once per physics step, so the count shows whether physics really stood still.
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Puts the controller on a private bus and countdown, so a test can raise the events one at a time
// and choose their order.
class BusEventsTimeControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        DVR::Use(&_remote);
        // Set before a controller exists; BadFactorTest applies another value before it builds its
        // own.
        _remote.Apply({{DVR::kSpeedMultiplierName, 1.5}});
    }

    void TearDown() override {
        WorldFixture::TearDown();
        // The DVR pointer is global while the remote belongs to this fixture, so it must not be
        // left behind.
        DVR::Use(nullptr);
    }

    // The controller wakes only once it has been injected, as in the game scene.
    BusEventsTimeController& MakeController() {
        engine::GameObject& object = engine::GameObject::Create("Time");
        object.SetActive(false);
        auto& controller = object.AddComponent<BusEventsTimeController>();
        controller.Construct(&bus, &countdown);
        object.SetActive(true);
        return controller;
    }

    // Long enough for a 0.1 s change to finish.
    void Settle() { Step(8); }

    // The bool and float passed by the helpers below are stored in the any with exactly that type,
    // and a typed any_cast matches nothing else. Without a payload the any is empty.
    void Dispatch(GameEvent e, std::any payload = {}) { bus.DispatchEvent(e, payload); }
    void Pause(bool paused) { Dispatch(GameEvent::RoundPauseSet, paused); }
    void Speed(float factor) { Dispatch(GameEvent::RoundTimeSpeedReceived, factor); }

    RemoteConfig _remote;
    Velto::GlobalGameEventBus bus;
    TimeScaleHandler countdown;
};

TEST_F(BusEventsTimeControllerTest, BattleRunsAtRemoteFactorTimesChosenSpeedAndLobbyAtOne) {
    auto& controller = MakeController();
    EXPECT_FLOAT_EQ(controller.RemoteMultiplierTime(), 1.5f);
    Dispatch(GameEvent::RoundStarted);
    Settle();
    // No speed has been chosen yet, so it counts as 1: 1.5 x 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    Speed(2.0f);
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    Dispatch(GameEvent::RoundEnded, true);
    Settle();
    // The end of the round drops both factors, 1.5 and 2.0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(BusEventsTimeControllerTest, EachChangeTakesATenthOfASecondOfRealTime) {
    MakeController();
    Dispatch(GameEvent::RoundStarted);
    Settle();
    Pause(true);
    // The tween follows real time although the scale it writes falls towards 0.
    world().Step(0.05f);
    // Halfway through the 0.1 s, scale and fixed step must both lie strictly between their old and
    // new values.
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_LT(engine::Time::timeScale(), 1.5f);
    EXPECT_GT(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_LT(engine::Time::fixedDeltaTime(), 1000.0f);
    // 0.09 s in total, so the change is still running; the next 0.02 s takes it past 0.1 s.
    world().Step(0.04f);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    world().Step(0.02f);
    // Compared exactly, because a tiny scale left over would let the game creep on.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1000.0f);
}

TEST_F(BusEventsTimeControllerTest, NewChangeReplacesTheRunningOne) {
    MakeController();
    Dispatch(GameEvent::RoundStarted);
    // Two frames are fewer than the eight that Settle() takes, so the first change is still under
    // way.
    Step(2);
    Speed(2.0f);  // before the start's change has finished
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    // If the first change were still alive, it would pull the scale back to 1.5 during these
    // frames.
    Step(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
}

TEST_F(BusEventsTimeControllerTest, TwoPausesNeedTwoReleases) {
    auto& controller = MakeController();
    Dispatch(GameEvent::RoundStarted);
    Speed(2.0f);
    Settle();
    Pause(true);  // the upgrade offer
    Pause(true);  // the settings screen over it
    Settle();
    EXPECT_EQ(controller.PauseRequests(), 2);
    Pause(false);  // settings closed
    Settle();
    // One request is still open, so closing the upper screen must not restart the battle behind
    // the lower one.
    EXPECT_EQ(controller.PauseRequests(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1000.0f);
    Pause(false);  // the pick applied
    Settle();
    EXPECT_EQ(controller.PauseRequests(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(BusEventsTimeControllerTest, ChangesWhilePausedWaitForTheLastRelease) {
    auto& controller = MakeController();
    Dispatch(GameEvent::RoundStarted);
    Pause(true);  // the upgrade offer
    Settle();
    Speed(2.0f);  // a press on the speed button under the offer
    Settle();
    EXPECT_EQ(controller.PauseRequests(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1000.0f);
    // The target already holds 1.5 x 2.0 while the engine stays at 0; the last release uses this
    // value.
    EXPECT_FLOAT_EQ(controller.CurrentTimeScale(), 3.0f);
    // A pause on top of a pause must leave the stored target alone; saving the current 0 as the
    // target would freeze the game for good.
    Pause(true);  // the settings screen over it
    Settle();
    Pause(false);
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Pause(false);
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// Every kind of round change is held back by a pause, not only the speed.
TEST_F(BusEventsTimeControllerTest, StartEndAndCountdownWhilePausedStayAtZero) {
    MakeController();
    // Paused before any round runs, so the start has to be held back as well.
    Pause(true);
    Settle();
    Dispatch(GameEvent::RoundStarted);
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    countdown.SetTime(0.5f);
    countdown.Start();
    // One update of 1.0 s overruns the 0.5 s set above, so the countdown ends here and the
    // controller hears it.
    countdown.Update(1.0f);
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Dispatch(GameEvent::RoundEnded, true);
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1000.0f);
    Pause(false);
    Settle();
    // The end of the round was the last change, so the release gives 1 and not the 1.5 of the
    // start.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BusEventsTimeControllerTest, ReleaseWithoutPauseRestoresTheRoundSpeed) {
    auto& controller = MakeController();
    Dispatch(GameEvent::RoundStarted);
    Settle();
    engine::Time::SetTimeScale(0.5f);  // someone else changed it
    Pause(false);
    Settle();
    // The count stops at 0. At -1 the next pause would merely bring it back to 0 and the game
    // would run on.
    EXPECT_EQ(controller.PauseRequests(), 0);
    // The target is written again even though no pause was open, which overrides the foreign 0.5.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    Pause(true);
    Settle();
    EXPECT_EQ(controller.PauseRequests(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(BusEventsTimeControllerTest, NoPhysicsStepRunsWhilePaused) {
    MakeController();
    auto& counter = engine::GameObject::Create("Body").AddComponent<FixedStepCounter>();
    Dispatch(GameEvent::RoundStarted);
    Settle();
    Pause(true);
    Settle();
    // Taken once the pause has settled, since steps may still run while the scale is falling.
    const int before = counter.steps;
    StepSeconds(5.0f);
    EXPECT_EQ(counter.steps, before);
    Pause(false);
    Settle();
    StepSeconds(1.0f);
    // 1.5 / 0.02 is about 75 steps; asking for more than 50 leaves room for frame timing.
    EXPECT_GT(counter.steps, before + 50);  // 1.5 s of game time at 0.02 s
}

TEST_F(BusEventsTimeControllerTest, CountdownEndReturnsToTheRemoteFactor) {
    MakeController();
    Dispatch(GameEvent::RoundStarted);
    Speed(2.0f);
    Settle();
    countdown.SetTime(0.5f);
    countdown.Start();
    countdown.Update(1.0f);
    Settle();
    // The end of the countdown drops the chosen 2.0 but keeps the remote factor: 1.5, not 3.0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

// A scene reloaded while paused wakes its controller with the engine at 1000 s; the normal step is still the
// world's configured one.
TEST_F(BusEventsTimeControllerTest, ReloadWhilePausedRestoresTheConfiguredFixedStep) {
    // Time values are global to the engine, so this stands for what a paused scene leaves behind.
    // It has to happen before the controller wakes.
    engine::Time::SetTimeScale(0.0f);
    engine::Time::SetFixedDeltaTime(BusEventsTimeController::kPausedFixedDeltaTime);
    auto& controller = MakeController();
    // Taking the engine's current step as the normal one would give 1000 here, and physics would
    // never come back after a pause.
    EXPECT_FLOAT_EQ(controller.OrigFixedDeltaTime(), 0.02f);
    Dispatch(GameEvent::RoundStarted);
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(BusEventsTimeControllerTest, DestroyedWhilePausedLeavesNormalTime) {
    auto& controller = MakeController();
    Dispatch(GameEvent::RoundStarted);
    Settle();
    Pause(true);
    Step(2);  // the pause's change still running
    engine::Object::Destroy(&controller.gameObject());
    Step();
    // The controller resets scale and step as it goes; nobody else would release its pause.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    Settle();  // a tween left running would pull it back to 0
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// The values are doubles, as the remote config takes them; the payload test narrows them to float,
// where NaN and infinity remain what they are.
class BadFactorTest : public BusEventsTimeControllerTest, public ::testing::WithParamInterface<double> {};

TEST_P(BadFactorTest, RemoteFactorCountsAsOne) {
    // Replaces the 1.5 from SetUp.
    _remote.Apply({{DVR::kSpeedMultiplierName, GetParam()}});
    auto& controller = MakeController();
    EXPECT_FLOAT_EQ(controller.RemoteMultiplierTime(), 1.0f);
    Dispatch(GameEvent::RoundStarted);
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_P(BadFactorTest, SpeedPayloadCountsAsOne) {
    MakeController();
    Dispatch(GameEvent::RoundStarted);
    Speed(static_cast<float>(GetParam()));
    Settle();
    // The bad payload counts as 1 while the remote factor stays valid: 1.5 x 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

// Zero, negative, not a number and infinite values are refused; 100.5 is finite but too large to
// be accepted.
INSTANTIATE_TEST_SUITE_P(Factors, BadFactorTest,
                         ::testing::Values(0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(),
                                           100.5));

TEST_F(BusEventsTimeControllerTest, DestroyedControllerStopsListening) {
    auto& controller = MakeController();
    engine::Object::Destroy(&controller.gameObject());
    Step();
    // Bus and countdown both outlive the controller, so a handler left in either would be called
    // on a destroyed object.
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundStarted), 0u);
    EXPECT_EQ(countdown.TimeEnded().Count(), 0u);
    Dispatch(GameEvent::RoundStarted);
    Settle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
