/*
 * Checks that a renderer's box is projected through the main camera into a screen rectangle, and
 * that the helper widening a minimum and maximum works per component. The box and camera are
 * placed so that the expected size follows from plain trigonometry.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "game/Core/Extension/RendererExtensions.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::render::Camera;
using engine::render::MeshRenderer;

class RendererExtensionsTest : public testing_support::WorldFixture {
protected:
    // A unit box at the origin; the camera (540 x 960, 60 degrees) 10 units in front of it.
    MeshRenderer& MakeBox() {
        return GameObject::Create("Box").AddComponent<MeshRenderer>(engine::render::PrimitiveType::Box,
                                                                    nullptr);
    }
    Camera& MakeCamera(bool main) {
        GameObject& go = GameObject::Create("Camera");
        go.transform().SetPosition({0.0f, 0.0f, -10.0f});
        Camera& camera = go.AddComponent<Camera>();
        // The tag is the one difference between the two camera tests.
        camera.SetMainCameraTag(main);
        return camera;
    }
};

TEST_F(RendererExtensionsTest, RectSitsOnTheCentreAndSpansTheNearCorners) {
    MeshRenderer& box = MakeBox();
    MakeCamera(true);
    const engine::render::Rect rect = RendererExtensions::GetScreenRect(box);
    // The near face, 9.5 units away, is the widest on screen.
    const float side = 480.0f / (9.5f * std::tan(glm::radians(30.0f)));
    // Here x and y are the centre of the rectangle, not a corner: half of 540 and half of 960.
    EXPECT_NEAR(rect.x, 270.0f, 0.05f);
    EXPECT_NEAR(rect.y, 480.0f, 0.05f);
    // About 87.5 pixels. The far face, 10.5 units away, would give just about 79, so the near
    // corners must set the size.
    EXPECT_NEAR(rect.width, side, 0.1f);
    EXPECT_NEAR(rect.height, side, 0.1f);
}

TEST_F(RendererExtensionsTest, WithoutAnyCameraTheRectIsEmpty) {
    MeshRenderer& box = MakeBox();
    MakeCamera(false);
    // An untagged camera is not used as a substitute.
    EXPECT_EQ(RendererExtensions::GetScreenRect(box), engine::render::Rect{});
}

TEST(RendererExtensionsMinMaxTest, WidensPerComponent) {
    glm::vec3 min(0.0f);
    glm::vec3 max(1.0f);
    // Both bounds change in place: x lowers the minimum, z raises the maximum and y = 0.5 already
    // lies between them.
    RendererExtensions::ExpandMinMax(min, max, {-2.0f, 0.5f, 3.0f});
    EXPECT_EQ(min, glm::vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(max, glm::vec3(1.0f, 1.0f, 3.0f));
}

}  // namespace
