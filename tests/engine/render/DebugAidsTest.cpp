/*
 * Checks the depth texture flag of a Camera and the debug lines of the RenderSystem through what
 * the null back end records for a frame. Both are set up between frames and take effect when the
 * next Step draws.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

class DebugAidsTest : public testing_support::WorldFixture {
protected:
    RenderSystem& system() { return world().Extension<RenderSystem>(); }
    // Looked up again by each call, so a check after a Step reads the newest frame.
    const NullRenderBackend::FrameRecord& frame() { return system().nullBackend()->LastFrame(); }
};

TEST_F(DebugAidsTest, ACameraWithTheDepthFlagHandsItsViewAHandleThatStaysEmptyWithoutGl) {
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    EXPECT_FALSE(camera.depthTextureMode());
    EXPECT_EQ(camera.depthTexture(), nullptr);
    camera.SetDepthTextureMode(true);
    const auto handle = camera.depthTexture();
    ASSERT_NE(handle, nullptr);
    camera.SetDepthTextureMode(true);  // already on: the same handle
    EXPECT_EQ(camera.depthTexture(), handle);

    Step();
    ASSERT_EQ(frame().cameras.size(), 1u);
    EXPECT_TRUE(frame().cameras[0].depthTexture);
    // The null back end has no GL texture to put in, so the handle exists but keeps the name 0.
    EXPECT_EQ(handle->glTexture, 0u);

    camera.SetDepthTextureMode(false);
    EXPECT_EQ(camera.depthTexture(), nullptr);
    Step();
    EXPECT_FALSE(frame().cameras[0].depthTexture);
}

TEST_F(DebugAidsTest, DebugLinesReachTheNextDrawnFrameOnlyAndAnOffRenderSystemDropsThem) {
#ifdef NDEBUG
    GTEST_SKIP() << "debug lines exist in debug builds only";
#endif
    GameObject::Create("Cam").AddComponent<Camera>();
    system().DrawLine({0, 0, 0}, {1, 2, 3}, Color(1.0f, 0.0f, 0.0f, 1.0f));
    Step();
    ASSERT_EQ(frame().lines.size(), 1u);
    EXPECT_EQ(frame().lines[0].to, glm::vec3(1, 2, 3));
    EXPECT_EQ(frame().lines[0].color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Nothing was drawn since the last frame, so a line still present here would have outlived its
    // one frame.
    Step();
    EXPECT_TRUE(frame().lines.empty());

    system().SetEnabled(false);
    // Dropped at the call, not just left undrawn: the queue is empty at once, and switching the
    // system on again must not bring the line back.
    system().DrawLine({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(system().lines().empty());
    Step();
    system().SetEnabled(true);
    Step();
    EXPECT_TRUE(frame().lines.empty());
}

}  // namespace
