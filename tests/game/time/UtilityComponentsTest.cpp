/*
 * Runs small scene components in a test world and checks what they leave behind: the velocity a
 * constant pull gives a rigid body, the depth flag on a camera, and the lines drawn for a
 * rectangle gizmo. The pull is table driven: a case fills a template, the instance is checked for
 * its cached force, and the speed gained is then compared with force / mass * time. Effects are
 * read after a step, because the components do their work once the world advances. The
 * missing-body case has a world of its own and collects the error through the global handler.
 */
#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/UnobservedErrors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Core/Extension/GizmoExtension.h"
#include "game/Plugins/Utility/DepthTexture.h"
#include "game/Plugins/Utility/RigidbodyGravity.h"
#include "support/WorldFixture.h"

namespace {

using engine::physics::Rigidbody;
using Velto::Utility::RigidbodyGravity;

// The expected force is the normalised direction times gravity. For "Sideways", {3, 0, 4} has
// length 5, so the unit vector {0.6, 0, 0.8} times 3 gives {1.8, 0, 2.4}. Mass has no part in it
// and enters only when the gained speed is worked out.
struct GravityCase {
    const char* name;
    float gravity;
    glm::vec3 direction;
    float mass;
    glm::vec3 force;  // the cached force
};

class RigidbodyGravityTest : public testing_support::WorldFixture,
                             public ::testing::WithParamInterface<GravityCase> {};

// The body's own gravity is off: only the component pulls, as a force (a heavier body speeds up slower).
TEST_P(RigidbodyGravityTest, TheForceIsTheUnitDirectionTimesGravityAddedEveryFixedStep) {
    const GravityCase& c = GetParam();
    constexpr float kFixedDt = 0.02f;
    world().GetClock().SetFixedDeltaTime(kFixedDt);
    const engine::Template made("Falling", [&c](engine::GameObject& root) {
        auto& body = root.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(c.mass);
        auto& pull = root.AddComponent<RigidbodyGravity>();
        pull._gravity = c.gravity;
        pull._direction = c.direction;
    });
    engine::GameObject& object = engine::Instantiate(made, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    auto& pull = *object.GetComponent<RigidbodyGravity>();
    EXPECT_NEAR(glm::length(pull.CachedValue() - c.force), 0.0f, 1e-5f) << c.name;

    Step();  // the component's fixed steps begin with the next frame
    // The gain is measured against the fixed clock, not the requested second, because frames and
    // fixed steps of 0.02 s need not line up.
    const float before = world().GetClock().fixedTime();
    const glm::vec3 start = object.GetComponent<Rigidbody>()->velocity();
    StepSeconds(1.0f);
    const float seconds = world().GetClock().fixedTime() - before;
    const glm::vec3 gained = object.GetComponent<Rigidbody>()->velocity() - start;
    // With mass 4 and force -9.8 a full second should gain -2.45, against -9.8 for mass 1.
    EXPECT_NEAR(glm::length(gained - c.force / c.mass * seconds), 0.0f, 1e-3f) << c.name;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. A direction of length 1e-6 must give a zero force, not be scaled up to full
// strength.
INSTANTIATE_TEST_SUITE_P(
    Pulls, RigidbodyGravityTest,
    ::testing::Values(GravityCase{"Defaults", -9.8f, {0, 1, 0}, 1.0f, {0, -9.8f, 0}},
                      GravityCase{"LongDirectionIsMadeUnit", -9.8f, {0, 5, 0}, 1.0f, {0, -9.8f, 0}},
                      GravityCase{"HeavyBodySpeedsUpSlower", -9.8f, {0, 1, 0}, 4.0f, {0, -9.8f, 0}},
                      GravityCase{"Sideways", 3.0f, {3, 0, 4}, 2.0f, {1.8f, 0, 2.4f}},
                      GravityCase{"TooShortDirectionPullsNowhere", -9.8f, {0, 1e-6f, 0}, 1.0f, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<GravityCase>& info) { return std::string(info.param.name); });

TEST(RigidbodyGravityErrorTest, WithoutABodyTheComponentSaysWhatItNeeds) {
    engine::World world;
    std::vector<std::string> errors;
    auto previous = engine::SetUnobservedErrorHandler(
        [&errors](std::exception_ptr error) { errors.push_back(engine::ErrorMessage(error)); });
    engine::GameObject::Create("Loose").AddComponent<RigidbodyGravity>();
    // Put back before the assertions: a failing ASSERT returns at once, and the handler holds a
    // reference to the local list.
    engine::SetUnobservedErrorHandler(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Loose"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Rigidbody"), std::string::npos) << errors[0];
}

class DepthAndGizmoTest : public testing_support::WorldFixture {};

TEST_F(DepthAndGizmoTest, DepthTextureTurnsItsCameraOnAtItsStart) {
    engine::GameObject& object = engine::GameObject::Create("Cam");
    auto& camera = object.AddComponent<engine::render::Camera>();
    object.AddComponent<DepthTexture>();
    // Adding the component is not enough; the flag changes with the step that follows.
    EXPECT_FALSE(camera.depthTextureMode());
    Step();
    EXPECT_TRUE(camera.depthTextureMode());
}

TEST_F(DepthAndGizmoTest, ARectangleGizmoIsItsFourFlatEdgesAtTheGivenHeight) {
#ifdef NDEBUG
    // The skip returns from the test here, so the rest is compiled but does not run in such
    // builds.
    GTEST_SKIP() << "gizmos exist in debug builds only";
#endif
    engine::GameObject::Create("Cam").AddComponent<engine::render::Camera>();
    // The heights 7 and -3 of the two points must not show in the result; 0.5 replaces both.
    GizmoExtension::DrawRectangleGizmos({0.0f, 7.0f, 0.0f}, {2.0f, -3.0f, 4.0f}, 0.5f);
    Step();
    const auto& lines = world().Extension<engine::render::RenderSystem>().nullBackend()->LastFrame().lines;
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<glm::vec3> corners{{0, 0.5f, 0}, {2, 0.5f, 0}, {2, 0.5f, 4}, {0, 0.5f, 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The edges form a closed loop in this order: edge 3 runs from {0, 0.5, 4} back to corner
        // (3 + 1) % 4 = 0.
        EXPECT_EQ(lines[i].from, corners[i]) << i;
        EXPECT_EQ(lines[i].to, corners[(i + 1) % 4]) << i;
    }
}

}  // namespace
