/*
 * Checks how CameraBrain picks one of the VirtualCameras and moves the real Camera to match it.
 * The fixture puts Camera and CameraBrain on one object, and MakeVirtual adds candidates with a
 * position, a priority and a field of view. The choice and the move take effect in a frame, so a
 * test changes the virtual cameras, steps, and then reads the result from the real camera.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

class CameraRigTest : public testing_support::WorldFixture {
protected:
    CameraRigTest() {
        GameObject& go = GameObject::Create("Main Camera");
        _camera = &go.AddComponent<Camera>();
        _brain = &go.AddComponent<CameraBrain>();
    }

    VirtualCamera& MakeVirtual(const std::string& name, const glm::vec3& position, int priority, float fov) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& v = go.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetFieldOfView(fov);
        return v;
    }

    glm::vec3 CameraPosition() const { return _camera->transform().position(); }

    Camera* _camera;
    CameraBrain* _brain;
};

TEST_F(CameraRigTest, ShowsTheHighestPriorityAndBlendsToANewOne) {
    VirtualCamera& lobby = MakeVirtual("Lobby", {0.0f, 10.0f, 0.0f}, 1, 40.0f);
    VirtualCamera& battle = MakeVirtual("Battle", {0.0f, 20.0f, -10.0f}, 0, 60.0f);
    _brain->blendSeconds = 0.5f;
    Step();
    EXPECT_EQ(_brain->activeVirtualCamera(), &lobby);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 10.0f, 0.0f));  // the first live camera is a cut
    EXPECT_FLOAT_EQ(_camera->fieldOfView(), 40.0f);

    // The two swap ranks, Battle 1 and Lobby 0, which starts a blend instead of a cut because a
    // camera is already live.
    battle.SetPriority(1);
    lobby.SetPriority(0);
    Step();
    EXPECT_EQ(_brain->activeVirtualCamera(), &battle);
    EXPECT_TRUE(_brain->isBlending());
    const glm::vec3 midway = CameraPosition();
    // One frame into a blend of half a second, the height has to lie strictly between the two
    // ends.
    EXPECT_GT(midway.y, 10.0f);
    EXPECT_LT(midway.y, 20.0f);
    // Longer than blendSeconds, so the blend is over and the camera has to sit exactly on its
    // goal.
    StepSeconds(0.6f);
    EXPECT_FALSE(_brain->isBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 20.0f, -10.0f));
    EXPECT_FLOAT_EQ(_camera->fieldOfView(), 60.0f);
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheOneEnabledLast) {
    VirtualCamera& a = MakeVirtual("A", {1.0f, 0.0f, 0.0f}, 1, 60.0f);
    VirtualCamera& b = MakeVirtual("B", {2.0f, 0.0f, 0.0f}, 1, 60.0f);
    Step();
    EXPECT_EQ(_brain->activeVirtualCamera(), &b);
    // Switching it off and on again makes A the latest to be enabled, though it was created first.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(_brain->activeVirtualCamera(), &a);
}

TEST_F(CameraRigTest, FollowAndLookAtTargetsPlaceTheCamera) {
    GameObject& target = GameObject::Create("Die");
    target.transform().SetPosition({5.0f, 0.0f, 5.0f});
    VirtualCamera& v = MakeVirtual("Chest", {}, 1, 60.0f);
    v.SetFollow(&target.transform());
    v.SetFollowOffset({0.0f, 3.0f, -4.0f});
    v.SetLookAt(&target.transform());
    Step();
    // Target plus offset: (5, 0, 5) + (0, 3, -4) = (5, 3, 1). From there the target lies along (0,
    // -3, 4), which normalizes to (0, -0.6, 0.8).
    EXPECT_EQ(CameraPosition(), glm::vec3(5.0f, 3.0f, 1.0f));
    const glm::vec3 forward = _camera->transform().forward();
    const glm::vec3 expected = glm::normalize(glm::vec3(0.0f, -3.0f, 4.0f));
    EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-4f);
}

TEST_F(CameraRigTest, NoiseShakesOnlyWhileItsGainIsSet) {
    VirtualCamera& v = MakeVirtual("Battle", {0.0f, 10.0f, 0.0f}, 1, 60.0f);
    Step();
    v.SetAmplitudeGain(1.0f);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step();
        // A single frame of noise may happen to be close to zero, so the largest offset over 30
        // frames is judged.
        largest = std::max(largest, glm::distance(CameraPosition(), glm::vec3(0.0f, 10.0f, 0.0f)));
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_LT(largest, 0.2f);
    v.SetAmplitudeGain(0.0f);
    Step();
    // The exact match shows that the shake is laid over the position and does not build up in it.
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 10.0f, 0.0f));
}

}  // namespace
