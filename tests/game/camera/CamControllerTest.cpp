/*
 * Checks how a CamController shows one of three cameras by giving it priority 1 and the others 0,
 * and how it passes shakes and field-of-view changes to the camera it has made main. The tests
 * drive it through bus events or the IWatcher interface and read the outcome back from the virtual
 * cameras. The lobby starts on top without any switch, so at first the controller has no main
 * camera to act on. Timed effects are checked by stepping the world, with the clock's scale at 0
 * standing for a pause.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"
#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/CameraController/CamBase/LobbyCam.h"
#include "game/CameraController/CamController.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;

// The scene's three cameras (lobby shown) and a controller over them.
class CamControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The priorities go straight to the virtual cameras, so the lobby is on top although the
        // controller has not switched to it.
        lobby = &Make<LobbyCam>("Lobby", 1);
        battle = &Make<BattleCam>("Battle", 0);
        chest = &Make<ChestCam>("Chest", 0);
        cameras = {lobby, battle, chest};
        // The controller is given the addresses of the list and the bus, so both members have to
        // outlive it.
        controller = std::make_unique<CamController>(&cameras, &bus);
    }
    void TearDown() override {
        // Dropped before the base fixture's teardown, because the controller works on cameras and
        // a bus that belong to the test.
        controller.reset();
        WorldFixture::TearDown();
    }

    // The virtual camera goes on first, so it is already on the object when T is added. Its field
    // of view of 40 is the start value that the tests below count from.
    template <class T>
    T& Make(const char* name, int priority) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& virtualCamera = object.AddComponent<engine::render::VirtualCamera>();
        virtualCamera.SetPriority(priority);
        virtualCamera.SetFieldOfView(40.0f);
        return object.AddComponent<T>();
    }

    Velto::GlobalGameEventBus bus;
    CamBases cameras;
    std::unique_ptr<CamController> controller;
    LobbyCam* lobby = nullptr;
    BattleCam* battle = nullptr;
    ChestCam* chest = nullptr;
};

TEST_F(CamControllerTest, ARoundStartShowsTheBattleCameraAndARestartTheLobby) {
    bus.DispatchEvent(GameEvent::RoundStarted);
    EXPECT_EQ(battle->Priority(), 1);
    EXPECT_EQ(lobby->Priority(), 0);
    EXPECT_EQ(chest->Priority(), 0);
    EXPECT_EQ(controller->ActiveCam(), battle);
    bus.DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_EQ(lobby->Priority(), 1);
    EXPECT_EQ(battle->Priority(), 0);
    // Switches by camera kind through the interface, with no event involved.
    static_cast<IWatcher&>(*controller).SetMain<ChestCam>();
    EXPECT_EQ(chest->Priority(), 1);
    EXPECT_EQ(lobby->Priority(), 0);
}

TEST_F(CamControllerTest, NoSwitchAfterDisposal) {
    controller->Dispose();
    bus.DispatchEvent(GameEvent::RoundStarted);
    EXPECT_EQ(battle->Priority(), 0);
    EXPECT_EQ(lobby->Priority(), 1);
    // Zero handlers shows that disposal unsubscribed, rather than leaving a handler that ignores
    // the event.
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundStarted), 0u);
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundRequestRestart), 0u);
    controller->Dispose();  // twice does nothing
}

TEST_F(CamControllerTest, ShakeAndRescaleBeforeAnyCameraIsMainDoNothing) {
    controller->Shake(2.0f, 1.0f);
    controller->Rescale(1.0f, 10.0f);
    for (CamBase* camera : {static_cast<CamBase*>(lobby), static_cast<CamBase*>(battle)}) {
        EXPECT_EQ(camera->VirtualCam()->amplitudeGain(), 0.0f);
        EXPECT_EQ(camera->ShakerTimer(), 0.0f);
        EXPECT_EQ(camera->RescaleFovTimer(), 0.0f);
    }
    // A whole second is as long as the requested change, so one that had started would have moved
    // the value off 40.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(lobby->VirtualCam()->fieldOfView(), 40.0f);
}

TEST_F(CamControllerTest, ADestroyedCameraIsNeverTouched) {
    bus.DispatchEvent(GameEvent::RoundStarted);
    engine::Object::Destroy(&battle->gameObject());
    Step();
    controller->Shake(1.0f, 0.5f);
    controller->Rescale(0.5f, 10.0f);
    // Asks for the destroyed camera again; the restart after it must still bring the lobby up.
    bus.DispatchEvent(GameEvent::RoundStarted);
    bus.DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_EQ(lobby->Priority(), 1);
    EXPECT_EQ(controller->ActiveCam(), lobby);
}

TEST_F(CamControllerTest, SetFollowReachesEveryCameraOfTheKind) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    static_cast<IWatcher&>(*controller).SetFollow<BattleCam>(&target.transform(), &target.transform());
    EXPECT_EQ(battle->VirtualCam()->follow(), &target.transform());
    EXPECT_EQ(battle->VirtualCam()->lookAt(), &target.transform());
    // The lobby is in the same list, so its null target shows that the call filters by kind.
    EXPECT_EQ(lobby->VirtualCam()->follow(), nullptr);
}

TEST_F(CamControllerTest, AShakeStandsStillWhileTheGameIsPaused) {
    bus.DispatchEvent(GameEvent::RoundStarted);
    world().GetClock().SetTimeScale(0.0f);
    controller->Shake(1.5f, 0.5f);
    // Two stepped seconds at scale 0 use up none of the shake's 0.5 s.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(battle->VirtualCam()->amplitudeGain(), 1.5f);
    world().GetClock().SetTimeScale(1.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(battle->VirtualCam()->amplitudeGain(), 1.5f);
    // 0.4 s of game time left the shake running; 0.15 s more makes 0.55 s, past its 0.5 s, and the
    // gain falls back to 0.
    StepSeconds(0.15f);
    EXPECT_EQ(battle->VirtualCam()->amplitudeGain(), 0.0f);
}

TEST_F(CamControllerTest, ASecondFieldOfViewChangeKeepsTheRunningTargetOnlyWhileBlocking) {
    struct Case {
        bool blocking;
        float end;
    };
    // +10 from 40 over 1 s, then +10 again half-way (at 45).
    const Case cases[] = {{true, 50.0f}, {false, 55.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocking);
        // Both cases use the same camera, so the second must not start from where the first ended.
        // Blocking keeps the first target, 40 + 10 = 50; otherwise the second call adds to the
        // current value, 45 + 10 = 55.
        battle->VirtualCam()->SetFieldOfView(40.0f);
        battle->_blockDoubleRescaleFov = c.blocking;
        bus.DispatchEvent(GameEvent::RoundStarted);
        controller->Rescale(1.0f, 10.0f);
        StepSeconds(0.5f);
        EXPECT_NEAR(battle->VirtualCam()->fieldOfView(), 45.0f, 0.5f);
        controller->Rescale(1.0f, 10.0f);
        StepSeconds(0.5f);
        // The timer started over: not at the end yet.
        EXPECT_LT(battle->VirtualCam()->fieldOfView(), c.end - 0.5f);
        // Now 1.1 s after the second call, beyond its 1 s duration.
        StepSeconds(0.6f);
        EXPECT_NEAR(battle->VirtualCam()->fieldOfView(), c.end, 1e-3f);
    }
}

TEST_F(CamControllerTest, AFieldOfViewChangeFollowsItsCurveInGameTime) {
    bus.DispatchEvent(GameEvent::RoundStarted);
    // Jumps straight to the end: the curve is 1 from the start.
    const engine::AnimationCurve flat = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // With the curve at 1 throughout, one step is enough to reach 40 - 10 = 30, although the
    // change lasts a second.
    controller->Rescale(1.0f, -10.0f, &flat);
    Step();
    EXPECT_FLOAT_EQ(battle->VirtualCam()->fieldOfView(), 30.0f);
    world().GetClock().SetTimeScale(0.0f);
    controller->Rescale(1.0f, 10.0f);  // still running: keeps start 40 and target 30
    StepSeconds(1.0f);
    // The second call set the timer back to 1 s, and the stepped second at scale 0 took next to
    // nothing from it.
    EXPECT_GT(battle->RescaleFovTimer(), 0.9f);
}

}  // namespace
