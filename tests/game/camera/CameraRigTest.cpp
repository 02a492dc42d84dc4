/*
 * Checks the cameras of the booted game scene: how they are registered, which one is on top at
 * each stage of a round, and where the main camera ends up. Priorities are read right after an
 * event, while positions are compared only once the brain's blend has finished. The level number
 * passed to Boot decides whether the game opens in the lobby or in the battle.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/CameraController/CamBase/LobbyCam.h"
#include "game/CameraController/CamController.h"
#include "game/Scenes/BattleStageBuilder.h"
#include "support/GameBootFixture.h"

namespace {

// The game scene's cameras as the game builds them, at a level that opens in the lobby.
class CameraRigTest : public testing_support::GameBootFixture {
protected:
    engine::render::Camera& MainCamera() {
        engine::render::Camera* camera = engine::render::Camera::main();
        // Throwing fails the test with a message instead of dereferencing null in the helpers that
        // use the result.
        if (camera == nullptr) {
            throw std::runtime_error("no main camera");
        }
        return *camera;
    }
    template <class T>
    T& Cam() {
        for (const engine::Ref<CamBase>& camera : SceneService<CamBases>()) {
            // The cast gives null for another kind of camera, and for a null entry too, so both
            // are passed over.
            if (auto* found = dynamic_cast<T*>(camera.Get())) {
                return *found;
            }
        }
        throw std::runtime_error("no such camera");
    }
    // Steps until the brain's blend is over.
    bool Settled() {
        auto* brain = MainCamera().GetComponent<engine::render::CameraBrain>();
        // False when there is no brain or when the blend is still running after 120 steps.
        return brain != nullptr && StepUntil([brain] { return !brain->isBlending(); }, 120);
    }
    bool At(const glm::vec3& position) {
        return glm::distance(MainCamera().transform().position(), position) < 1e-3f;
    }
};

TEST_F(CameraRigTest, TheSwitchIsRegisteredUnderIWatcherOnlyOverTheScenesThreeCameras) {
    Boot(nullptr, 1);
    engine::di::Container* scene = _app.GameSceneContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->HasRegistration<IWatcher>());
    // The concrete class must not be resolvable, so users of the scene depend on the interface
    // alone.
    EXPECT_FALSE(scene->HasRegistration<CamController>());
    EXPECT_EQ(SceneService<CamBases>().size(), 3u);
    // Priorities are 0 or 1, never the rig's default.
    for (const engine::Ref<CamBase>& camera : SceneService<CamBases>()) {
        EXPECT_LE(camera->VirtualCam()->priority(), 1) << camera->gameObject().name();
    }
}

TEST_F(CameraRigTest, TheLobbyIsShownUntilARoundStartsThenTheBattleAsItAlwaysWasAndTheLobbyOnARestart) {
    Boot(nullptr, 1);
    EXPECT_EQ(Cam<LobbyCam>().Priority(), 1);
    EXPECT_EQ(Cam<BattleCam>().Priority(), 0);
    EXPECT_EQ(Cam<ChestCam>().Priority(), 0);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(At(BattleStageBuilder::kLobbyPosition));

    PressStart();
    EXPECT_EQ(Cam<BattleCam>().Priority(), 1);
    EXPECT_EQ(Cam<LobbyCam>().Priority(), 0);
    // The priorities changed with the press, but the brain needs a frame to react. Without this
    // step, Settled could succeed on a blend that has not begun.
    Step();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(At(BattleStageBuilder::kCameraPosition));
    EXPECT_NEAR(MainCamera().fieldOfView(), BattleStageBuilder::kFieldOfView, 1e-3f);

    // The end-reward screen's request.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_EQ(Cam<LobbyCam>().Priority(), 1);
    EXPECT_EQ(Cam<BattleCam>().Priority(), 0);
}

TEST_F(CameraRigTest, TheFirstLevelsBattleStartsOnTheBattleView) {
    // Level 0 starts on the battle without a press, unlike level 1 in the tests above.
    Boot(nullptr, 0);
    EXPECT_EQ(Cam<BattleCam>().Priority(), 1);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(At(BattleStageBuilder::kCameraPosition));
}

}  // namespace
