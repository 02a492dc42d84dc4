/*
 * Checks the Camera's conversions between world, screen, viewport and rays, and which camera
 * counts as the main one. The expected pixels follow from a 540 x 960 screen and a 60 degree
 * vertical field of view, with y growing upwards and z holding the depth in world units.
 * MakeCamera places cameras 10 units behind the origin, so a point at the origin lands in the
 * middle of the screen at depth 10.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = kEps) {
    // Each axis is held to eps on its own.
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class CameraTest : public testing_support::WorldFixture {
protected:
    // 540 x 960 screen, 60 degrees vertical, at (0, 0, -10) looking along +Z.
    Camera& MakeCamera(const std::string& name = "Camera") {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition({0.0f, 0.0f, -10.0f});
        return go.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldToScreenPointOfKnownPositions) {
    Camera& camera = MakeCamera();
    // Half of what the camera sees at a distance of 10: 10 * tan(30°) = 5.77 up and 5.77 * 540 /
    // 960 = 3.25 sideways. Points at these offsets land on the screen edges.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    const float halfWidth = halfHeight * 540.0f / 960.0f;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {270.0f, 480.0f, 10.0f}},
        {{halfWidth, 0.0f, 0.0f}, {540.0f, 480.0f, 10.0f}},
        {{-halfWidth, halfHeight, 0.0f}, {0.0f, 960.0f, 10.0f}},
        {{0.0f, -halfHeight * 0.5f, 0.0f}, {270.0f, 240.0f, 10.0f}},
        {{halfWidth, 0.0f, 10.0f}, {405.0f, 480.0f, 20.0f}},  // twice as far: half as far from the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world.x);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.05f);
        const glm::vec3 viewport = camera.WorldToViewportPoint(c.world);
        ExpectNear(viewport, {c.screen.x / 540.0f, c.screen.y / 960.0f, c.screen.z}, 1e-4f);
        // The way back needs the depth in z, as a pixel alone stands for a whole line of points.
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 0.01f);
    }
}

TEST_F(CameraTest, ScreenSizeComesFromTheRenderSystem) {
    Camera& camera = MakeCamera();
    world().Extension<RenderSystem>().SetScreenSize({1080, 1920});
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {540.0f, 960.0f, 10.0f});
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, LookingDownShowsWorldForwardAsScreenUp) {
    GameObject& go = GameObject::Create("Top");
    go.transform().SetPosition({0.0f, 10.0f, 0.0f});
    // Pitched by 90 degrees, the camera looks straight down and its up direction becomes world +Z.
    go.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Camera& camera = go.AddComponent<Camera>();
    const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    ExpectNear(centre, {270.0f, 480.0f, 10.0f});
    EXPECT_GT(camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x, centre.x);
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, 0.0f, 1.0f}).y, centre.y);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndHitsThePoint) {
    Camera& camera = MakeCamera();
    const Ray centre = camera.ScreenPointToRay({270.0f, 480.0f});
    ExpectNear(centre.origin, {0.0f, 0.0f, -10.0f + camera.nearClipPlane()});
    ExpectNear(centre.direction, {0.0f, 0.0f, 1.0f});

    const glm::vec3 target(2.0f, -1.0f, 5.0f);
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    // The depth is dropped here, so the ray has to find the direction to the target from the pixel
    // alone.
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Projects the target onto the ray. The point at that distance equals the target only if the
    // ray passes through it.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 0.01f);
}

TEST_F(CameraTest, OrthographicCameraMapsItsSizeToTheScreenEdges) {
    Camera& camera = MakeCamera();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.0f);
    ExpectNear(camera.WorldToScreenPoint({0.0f, 4.0f, 0.0f}), {270.0f, 960.0f, 10.0f});
    // The size is half the visible height, so half the width is 4 * 540 / 960 = 2.25. Lying 3
    // units further back changes the depth to 13 but not the pixel, unlike in perspective.
    ExpectNear(camera.WorldToScreenPoint({4.0f * 540.0f / 960.0f, 0.0f, 3.0f}), {540.0f, 480.0f, 13.0f});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Untagged");
    Camera& disabled = MakeCamera("Disabled");
    disabled.SetMainCameraTag(true);
    disabled.SetEnabled(false);
    Camera& battle = MakeCamera("Battle");
    battle.SetMainCameraTag(true);
    Camera& lobby = MakeCamera("Lobby");
    lobby.SetMainCameraTag(true);
    // The untagged and the disabled camera are passed over, and Battle comes before Lobby because
    // it was created first.
    EXPECT_EQ(Camera::main(), &battle);
    battle.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &lobby);
    // Untagged and Lobby are left: cameras that are disabled or on an inactive object are not
    // listed, while a missing tag does not matter.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST_F(CameraTest, ViewportRectLimitsThePixelArea) {
    Camera& camera = MakeCamera();
    // The rect is in fractions of the screen: x from 0.5 * 540 = 270, 270 wide and 480 high. The
    // centre of view moves to 270 + 135 = 405 and 240.
    camera.SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    const Rect r = camera.pixelRect();
    EXPECT_EQ(r, (Rect{270.0f, 0.0f, 270.0f, 480.0f}));
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {405.0f, 240.0f, 10.0f});
}

}  // namespace
