/*
 * Checks how a CamShaker turns damage to the tower given to Init into gains of 1 on its camera,
 * which fall back to 0 before a rest in which more hits change nothing. The last two tests destroy
 * the camera or the shaker in mid-shake and run the clock past both waits.
 */
#include "game/CameraController/CamShaker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

class CamShakerTest : public BattleFixture {
protected:
    // The towers must exist before Init, and the camera is assigned before it too.
    void SetUp() override {
        BattleFixture::SetUp();
        cameraObject = &engine::GameObject::Create("BattleCam");
        camera = &cameraObject->AddComponent<engine::render::VirtualCamera>();
        shaker = &cameraObject->AddComponent<Velto::CamShaker>();
        shaker->_camera = camera;
        shaker->Init(*blue);
    }

    void Hit() { blue->Damagable()->TakeDamage(5.0f); }

    engine::GameObject* cameraObject = nullptr;
    engine::render::VirtualCamera* camera = nullptr;
    Velto::CamShaker* shaker = nullptr;
};

// Hits come at about 0, 0.3, 0.8 and 1.3 s. The first shakes, the next two fall into the rest, and
// the last shakes again.
TEST_F(CamShakerTest, ThreeTowerHitsWithinASecondShakeOnceForAQuarterSecond) {
    Hit();
    EXPECT_EQ(camera->amplitudeGain(), 1.0f);
    EXPECT_EQ(camera->frequencyGain(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(camera->amplitudeGain(), 0.0f);
    EXPECT_EQ(camera->frequencyGain(), 0.0f);
    Hit();
    StepSeconds(0.5f);
    Hit();
    EXPECT_EQ(camera->amplitudeGain(), 0.0f);
    StepSeconds(0.5f);
    Hit();
    EXPECT_EQ(camera->amplitudeGain(), 1.0f);
}

TEST_F(CamShakerTest, HitsOnTheEnemyTowerShakeNothing) {
    red->Damagable()->TakeDamage(5.0f);
    EXPECT_EQ(camera->amplitudeGain(), 0.0f);
    EXPECT_TRUE(shaker->IsCanShaked());
}

// The shaker under test sits on another object, so it outlives the camera; the fixture's own
// shaker is destroyed with it.
TEST_F(CamShakerTest, AShakeWhoseCameraWasDestroyedTouchesNothingAndStillRests) {
    engine::GameObject& other = engine::GameObject::Create("Holder");
    auto& detached = other.AddComponent<Velto::CamShaker>();
    detached._camera = camera;
    detached.Init(*blue);
    Hit();
    engine::Object::Destroy(cameraObject);
    StepSeconds(1.5f);
    EXPECT_TRUE(detached.IsCanShaked());
    Hit();
    EXPECT_FALSE(detached.IsCanShaked());
}

TEST_F(CamShakerTest, ADestroyedShakerEndsItsWaitsAndNoLongerHearsTheTower) {
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& otherCamera = other.AddComponent<engine::render::VirtualCamera>();
    auto& gone = other.AddComponent<Velto::CamShaker>();
    gone._camera = &otherCamera;
    gone.Init(*blue);
    Hit();
    // Destroys the component alone, so its camera remains and its gain can still be read.
    engine::Object::Destroy(&gone);
    StepSeconds(1.5f);
    Hit();
    EXPECT_EQ(otherCamera.amplitudeGain(), 0.0f);
}

}  // namespace
}  // namespace units_test
