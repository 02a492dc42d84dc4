/*
 * Steps a small world holding one Rigidbody per test and compares the motion with values worked
 * out in closed form. PhysicsFixture sets the fixed step to 0.02 s, places the body at kStart and
 * turns the clock's fixed time back into a step count, so the expectations follow the steps that
 * really ran. Forces and torques wait until the next fixed step, so the tests set up the body and
 * its pushes first, then step, then read velocity and pose. Further tests cover forces renewed in
 * each step, inactive and destroyed bodies, refused values and a velocity reset.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"

namespace {

using engine::physics::ForceMode;
using engine::physics::PhysicsSystem;
using engine::physics::Rigidbody;

constexpr float kFixedDt = 0.02f;
// The tests do not set gravity themselves, so this has to match the gravity the physics system
// applies on its own.
constexpr float kGravity = -9.81f;
const glm::vec3 kStart(1.0f, 10.0f, 0.0f);

// The tolerance bounds the length of the whole difference, not each axis. A NaN in either vector
// fails too, because NaN <= tolerance is false.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class PhysicsFixture : public testing_support::WorldFixture {
protected:
    PhysicsFixture() { world().GetClock().SetFixedDeltaTime(kFixedDt); }

    Rigidbody& MakeBody() {
        engine::GameObject& object = engine::GameObject::Create("Body");
        object.transform().SetPosition(kStart);
        return object.AddComponent<Rigidbody>();
    }
    // Fixed steps run so far.
    int Steps() { return static_cast<int>(std::lround(world().GetClock().fixedTime() / kFixedDt)); }
};

struct BodyCase {
    std::string name;
    float mass;
    bool useGravity;
    bool kinematic;
    glm::vec3 impulse;  // given once, before the first step
};

class RigidbodyTableTest : public PhysicsFixture, public ::testing::WithParamInterface<BodyCase> {};

// One fixed step: velocity += acceleration * dt, then position += velocity * dt. After n steps from v0 under
// a constant acceleration a: v = v0 + a n dt and the way gone = v0 n dt + a dt² n (n + 1) / 2.
TEST_P(RigidbodyTableTest, ABodyFollowsItsImpulseAndGravityStepByStep) {
    const BodyCase& c = GetParam();
    Rigidbody& body = MakeBody();
    body.SetMass(c.mass);
    body.SetUseGravity(c.useGravity);
    body.SetIsKinematic(c.kinematic);
    body.AddForce(c.impulse, ForceMode::Impulse);
    body.AddForce(glm::vec3(0.0f, 0.0f, 5.0f), ForceMode::Force);  // one step's worth
    // The turn expected below is 2 rad/s for masses of 1, 2 and 4 alike, so the default inertia
    // has to be 1 and must not follow the mass.
    body.AddTorque(glm::vec3(0.0f, 2.0f, 0.0f), ForceMode::Impulse);
    StepSeconds(1.0f);

    const int n = Steps();
    // One second holds 50 steps of 0.02 s. One fewer is accepted, and the formulas use the real n,
    // so the frame stepping may fall a step short without upsetting them.
    ASSERT_GE(n, 49);
    const float t = static_cast<float>(n) * kFixedDt;
    // PushedHeavy gets 8 / 4 = 2 units per second along x. A kinematic body is expected to ignore
    // the impulse, the force and gravity.
    const glm::vec3 v0 = c.kinematic ? glm::vec3(0.0f) : c.impulse / c.mass;
    const glm::vec3 a = !c.kinematic && c.useGravity ? glm::vec3(0.0f, kGravity, 0.0f) : glm::vec3(0.0f);
    // The force of the first step only: 5 / mass for one dt.
    const glm::vec3 kick = c.kinematic ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, 5.0f / c.mass * kFixedDt);
    const glm::vec3 velocity = v0 + kick + a * t;
    // For Falling with n = 50 this gives -9.81 * 0.0004 * 2550 / 2 = -5.003 units. Moving before
    // updating the velocity would give -4.807, far outside the tolerance of 1e-3, so the order of
    // the two updates is tested as well.
    const glm::vec3 gone =
        (v0 + kick) * t + a * (kFixedDt * kFixedDt * static_cast<float>(n * (n + 1)) * 0.5f);
    ExpectNear(body.velocity(), velocity, 1e-3f, c.name + " velocity");
    ExpectNear(body.transform().position(), kStart + gone, 1e-3f, c.name + " position");
    if (c.kinematic) {
        EXPECT_EQ(body.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << c.name;
    } else {
        // Spun at 2 rad/s about y: the forward axis turned by 2 t radians.
        const glm::vec3 forward = body.transform().forward();
        // atan2 gives an angle between -pi and pi, so the expected angle is wrapped into the same
        // range before the two are compared.
        EXPECT_NEAR(std::atan2(forward.x, forward.z), std::remainder(2.0f * t, 2.0f * 3.14159265f), 1e-3f)
            << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RigidbodyTableTest,
    ::testing::Values(BodyCase{"Falling", 1.0f, true, false, glm::vec3(0.0f)},
                      BodyCase{"Floating", 1.0f, false, false, glm::vec3(0.0f)},
                      BodyCase{"PushedHeavy", 4.0f, false, false, glm::vec3(8.0f, 0.0f, 0.0f)},
                      BodyCase{"ThrownUpAndFalling", 2.0f, true, false, glm::vec3(0.0f, 10.0f, 0.0f)},
                      BodyCase{"KinematicIgnoresAll", 1.0f, true, true, glm::vec3(8.0f, 8.0f, 0.0f)}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return info.param.name; });

// Adds its force in every FixedUpdate, as a game component would.
class Thruster : public engine::Component {
public:
    // Has to be set before the first FixedUpdate, which uses it unchecked. The test assigns it
    // right after AddComponent, before any step.
    Rigidbody* body = nullptr;
    glm::vec3 force{0.0f};
    void FixedUpdate() override { body->AddForce(force); }
};

TEST_F(PhysicsFixture, AForceAddedInAFixedUpdateActsInThatSameStepAndIsThenCleared) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetMass(2.0f);
    auto& thruster = body.gameObject().AddComponent<Thruster>();
    thruster.body = &body;
    thruster.force = glm::vec3(0.0f, 4.0f, 0.0f);
    Step();  // the thruster starts with the next frame
    // Counts from after the frame that starts the thruster, so the steps measured are those in
    // which it pushed.
    const int before = Steps();
    StepSeconds(0.5f);
    const int steps = Steps() - before;
    ASSERT_GT(steps, 0);
    // A force of 4 on a mass of 2 accelerates by 2, which adds 0.04 to the velocity per step; 25
    // steps would give 1.0.
    EXPECT_NEAR(body.velocity().y, 2.0f * kFixedDt * static_cast<float>(steps), 1e-4f);

    // Gravity is off, so with the thruster silent nothing may change the velocity. A force left
    // over from an earlier step would show up here as further gain.
    thruster.SetEnabled(false);
    const float held = body.velocity().y;
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(body.velocity().y, held);
}

TEST_F(PhysicsFixture, ABodyThatIsSwitchedOffIsNotMovedAndADestroyedOneLeavesTheSystem) {
    Rigidbody& body = MakeBody();
    body.gameObject().SetActive(false);
    StepSeconds(0.5f);
    // Gravity is on by default, so an active body would have fallen during this half second.
    EXPECT_EQ(body.transform().position(), kStart);
    // An inactive body still counts as registered; destroying its object is what takes it out of
    // the count.
    EXPECT_EQ(world().Extension<PhysicsSystem>().bodyCount(), 1);
    engine::Object::Destroy(&body.gameObject());
    Step();
    EXPECT_EQ(world().Extension<PhysicsSystem>().bodyCount(), 0);
}

TEST_F(PhysicsFixture, AMassOrInertiaThatIsNotPositiveIsRefusedWithItsName) {
    Rigidbody& body = MakeBody();
    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(body.SetInertia(-1.0f), std::invalid_argument);
    // Comparisons such as NAN <= 0 are false, so a plain test for values at or below zero would
    // let NaN through.
    EXPECT_THROW(body.SetMass(NAN), std::invalid_argument);
    try {
        body.SetMass(-2.0f);
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("mass"), std::string::npos);
    }
    // The refused masses leave the default of 1 untouched.
    EXPECT_EQ(body.mass(), 1.0f);
}

}  // namespace

namespace {

using ResetFixture = PhysicsFixture;

// A moving, spinning body with a force and a torque still waiting: the reset stops it where it is, and the
// waiting push is gone too, so the next step starts from rest under gravity alone.
TEST_F(ResetFixture, AVelocityResetStopsTheBodyAndDropsWhatWaits) {
    Rigidbody& body = MakeBody();
    body.AddForce(glm::vec3(3.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
    body.AddTorque(glm::vec3(0.0f, 2.0f, 0.0f), ForceMode::VelocityChange);
    world().StepFrames(5, kFixedDt);
    ASSERT_GT(glm::length(body.velocity()), 0.0f);
    ASSERT_GT(glm::length(body.angularVelocity()), 0.0f);
    const glm::vec3 stoppedAt = body.transform().position();
    const glm::quat facing = body.transform().rotation();

    // These are queued after the last step and would act in the next one: 100 on a mass of 1 for
    // 0.02 s would add 2 units per second along x.
    body.AddForce(glm::vec3(100.0f, 0.0f, 0.0f));
    body.AddTorque(glm::vec3(0.0f, 100.0f, 0.0f));
    body.ResetVelocity();
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));

    world().StepFrames(1, kFixedDt);
    // One frame of kFixedDt is expected to run one fixed step: -9.81 * 0.02 = -0.1962 units per
    // second, and a fall of 0.0039 units from where the body was stopped.
    ExpectNear(body.velocity(), glm::vec3(0.0f, kGravity * kFixedDt, 0.0f), 1e-5f, "velocity");
    ExpectNear(body.transform().position(), stoppedAt + glm::vec3(0.0f, kGravity * kFixedDt * kFixedDt, 0.0f),
               1e-5f, "position");
    EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));
    // The dot product of two unit quaternions is 1 when they are the same rotation, so this shows
    // that the body kept its facing.
    EXPECT_NEAR(glm::dot(body.transform().rotation(), facing), 1.0f, 1e-6f);
}

}  // namespace
