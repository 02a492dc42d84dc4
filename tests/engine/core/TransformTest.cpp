/*
 * Checks Transform against numbers worked out by hand: angle conversion, axes, placement under a
 * parent, re-parenting, child order and turning towards a target. Vectors and rotations are
 * compared within kTol, but the last test demands equal bits between RotateTowards and a reference
 * step kept beside it. The expected values rest on one convention: forward is +z, right is +x, up
 * is +y, and a yaw of +90 degrees turns forward to +x.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/support/WorldFixture.h"

using engine::GameObject;
using engine::Transform;
using testing::ElementsAre;

namespace {

constexpr float kTol = 1e-4f;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

// Two quaternions for the same rotation (q and -q are equal rotations).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // tolerance lets rotations about 1.6 degrees apart pass as the same.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, kTol);
}

class TransformTest : public testing_support::WorldFixture {};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},    {30, 0, 0},      {0, 45, 0}, {0, 0, 60},
                               {10, 20, 30}, {300, 200, 100}, {89, 10, 5}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::Euler(e);
        // Several angle triples can describe one rotation, so the results are compared as
        // rotations and not angle by angle.
        ExpectSameRotation(Transform::Euler(Transform::ToEuler(q)), q);
    }
    ExpectVec(Transform::ToEuler(Transform::Euler({10, 20, 30})), {10, 20, 30});
    // The pitch comes back as 270 rather than -90. At this pitch yaw and roll turn about the same
    // line, so many triples fit; the test fixes both at 0.
    ExpectVec(Transform::ToEuler(Transform::Euler({-90, 0, 0})), {270, 0, 0});
}

TEST_F(TransformTest, AxesFollowRotation) {
    Transform& t = GameObject::Create("t").transform();
    ExpectVec(t.forward(), {0, 0, 1});
    t.SetEulerAngles({0, 90, 0});
    ExpectVec(t.forward(), {1, 0, 0});
    ExpectVec(t.right(), {0, 0, -1});
    ExpectVec(t.up(), {0, 1, 0});
    t.SetEulerAngles({-90, 0, 0});  // pitch up
    ExpectVec(t.forward(), {0, 1, 0});
}

TEST_F(TransformTest, WorldPlacementComposesParents) {
    Transform& parent = GameObject::Create("p").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = parent.gameObject().CreateChild("c").transform();
    child.SetLocalPosition({0, 0, 1});
    // Scale, turn, shift: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 makes it (2, 0, 0), and
    // the parent's position gives x = 12.
    ExpectVec(child.position(), {12, 0, 0});
    ExpectVec(child.lossyScale(), {2, 2, 2});
    ExpectVec(child.forward(), {1, 0, 0});

    child.SetPosition({10, 5, 0});
    // The way back: 5 above the parent, unaffected by the yaw, halves to 2.5 under the scale of 2.
    ExpectVec(child.localPosition(), {0, 2.5f, 0});
    ExpectVec(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
    ExpectVec(child.TransformPoint({0, 0, 0}), child.position());
    // With w = 1 the matrix applies its translation, as a point needs.
    ExpectVec(glm::vec3(child.localToWorldMatrix() * glm::vec4(0, 0, 1, 1)), child.TransformPoint({0, 0, 1}));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform& parent = GameObject::Create("p").transform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    Transform& kept = GameObject::Create("kept").transform();
    kept.SetPosition({1, 2, 3});
    kept.SetEulerAngles({0, 45, 0});
    kept.SetParent(&parent, true);
    ExpectVec(kept.position(), {1, 2, 3});
    ExpectSameRotation(kept.rotation(), Transform::Euler({0, 45, 0}));
    // The parent doubles sizes, so keeping a world scale of 1 means the local scale became 0.5.
    ExpectVec(kept.lossyScale(), {1, 1, 1});

    Transform& local = GameObject::Create("local").transform();
    local.SetPosition({1, 0, 0});
    local.SetParent(&parent, false);
    ExpectVec(local.localPosition(), {1, 0, 0});
    // (1, 0, 0) doubles to (2, 0, 0), the yaw turns +x to -z, and the parent adds 5 on x.
    ExpectVec(local.position(), {5, 0, -2});

    local.SetParent(nullptr, true);
    EXPECT_EQ(local.parent(), nullptr);
    ExpectVec(local.position(), {5, 0, -2});
}

TEST_F(TransformTest, SetParentRejectsCycles) {
    Transform& a = GameObject::Create("a").transform();
    Transform& b = a.gameObject().CreateChild("b").transform();
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    // A refused call must leave the hierarchy as it was.
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject& root = GameObject::Create("root");
    Transform& a = root.CreateChild("a").transform();
    Transform& b = root.CreateChild("b").transform();
    Transform& c = root.CreateChild("c").transform();
    auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < root.transform().childCount(); ++i) {
            out.push_back(root.transform().GetChild(i).gameObject().name());
        }
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    a.SetAsLastSibling();
    EXPECT_THAT(names(), ElementsAre("b", "c", "a"));
    a.SetSiblingIndex(0);
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    // The index is the place after the move: c leaves slot 2 and lands in slot 1, pushing b back.
    c.SetSiblingIndex(1);
    EXPECT_THAT(names(), ElementsAre("a", "c", "b"));
    // An index below 0 counts as 0.
    b.SetSiblingIndex(-5);
    EXPECT_THAT(names(), ElementsAre("b", "a", "c"));
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);
    EXPECT_EQ(root.transform().Find("c"), &c);
    EXPECT_EQ(root.transform().Find("missing"), nullptr);

    // Moving a child elsewhere appends it there.
    Transform& other = GameObject::Create("other").transform();
    other.gameObject().CreateChild("x");
    a.SetParent(&other);
    // The child x already holds index 0 there.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_THAT(names(), ElementsAre("b", "c"));
}

TEST_F(TransformTest, RootsKeepSiblingOrderInTheirScene) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.transform().SetAsLastSibling();
    const auto roots = b.scene().GetRootGameObjects();
    // Exactly two roots: this also needs the fixture to add no root of its own to the scene.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], &b);
    EXPECT_EQ(roots[1], &a);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform& t = GameObject::Create("t").transform();
    t.SetPosition({1, 1, 1});
    t.LookAt(glm::vec3(1, 1, 5));
    ExpectVec(t.forward(), {0, 0, 1});
    t.LookAt(glm::vec3(-3, 1, 1));
    ExpectVec(t.forward(), {-1, 0, 0});
    ExpectVec(t.up(), {0, 1, 0});
    t.LookAt(glm::vec3(1, 9, 1));  // straight up
    // The direction is now parallel to world up, which therefore cannot settle the roll, so only
    // forward is checked.
    ExpectVec(t.forward(), {0, 1, 0});
    const glm::quat before = t.rotation();
    t.LookAt(t.position());  // no direction: unchanged
    ExpectSameRotation(t.rotation(), before);
}

TEST_F(TransformTest, RotateTowardsStepsWithoutOvershooting) {
    const glm::quat from = Transform::Euler({0, 0, 0});
    const glm::quat to = Transform::Euler({0, 90, 0});
    EXPECT_NEAR(Transform::Angle(from, Transform::RotateTowards(from, to, 30.0f)), 30.0f, 1e-2f);
    ExpectSameRotation(Transform::RotateTowards(from, to, 120.0f), to);
    ExpectSameRotation(Transform::RotateTowards(from, to, 0.0f), from);
    ExpectSameRotation(Transform::RotateTowards(to, to, 5.0f), to);
    // A negative step turns away from the target: 90 + 10 = 100.
    EXPECT_NEAR(Transform::Angle(Transform::RotateTowards(from, to, -10.0f), to), 100.0f, 1e-2f);
}

// The step as Angle and glm::slerp give it one after the other.
glm::quat RotateTowardsByAngleAndSlerp(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Transform::Angle(from, to);
    // Returns the target as it was given, without normalising it, and avoids a division by zero.
    if (angle == 0.0f) {
        return to;
    }
    // Capping at 1 stops overshoot; there is no lower cap, so -10 over 90 gives t of about -0.11
    // and turns away. The argument order matters for NaN: std::min(1.0f, NaN) returns 1.0f, so a
    // NaN delta goes all the way, whereas swapped arguments would return NaN.
    const float t = std::min(1.0f, maxDegreesDelta / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

// Turning units step every frame; the step must be bit for bit the one of Angle then slerp: the short way
// and the long way round (negative dot), steps that overshoot, turn away or stay, angles at the edge of
// "already there", unnormalised and broken input.
TEST_F(TransformTest, RotateTowardsIsBitForBitTheAngleAndSlerpStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const glm::quat a = Transform::Euler({10.0f, 35.0f, 5.0f});
    const glm::quat b = Transform::Euler({0.0f, -60.0f, 20.0f});
    const glm::quat nearA =
        glm::normalize(a * glm::angleAxis(glm::radians(0.16f), glm::vec3(0.0f, 1.0f, 0.0f)));
    std::vector<glm::quat> quats = {a,
                                    -a,
                                    b,
                                    -b,
                                    nearA,
                                    -nearA,
                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    glm::quat(0.0f, 0.0f, 1.0f, 0.0f),
                                    glm::quat(0.7f, 0.1f, -0.2f, 0.3f),
                                    glm::quat(0.0f, 0.0f, 0.0f, 0.0f),
                                    glm::quat(nan, 0.0f, 0.0f, 0.0f)};
    // The fixed seed makes the engine give the same numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> degrees(-180.0f, 180.0f);
    for (int i = 0; i < 40; ++i) {
        quats.push_back(Transform::Euler({degrees(random), degrees(random), degrees(random)}));
    }
    const float deltas[] = {0.0f, 0.1f, 3.0f, 12.0f, 90.0f, 720.0f, -10.0f, nan};
    // Every ordered pair, each value with itself included, is tried with each delta: 51 * 51 * 8 =
    // 20808 comparisons.
    for (const glm::quat& from : quats) {
        for (const glm::quat& to : quats) {
            for (const float delta : deltas) {
                const glm::quat got = Transform::RotateTowards(from, to, delta);
                const glm::quat want = RotateTowardsByAngleAndSlerp(from, to, delta);
                // NaN never equals NaN under ==, so the results are compared as bytes. ASSERT ends
                // the test at the first mismatch, where EXPECT could report thousands.
                ASSERT_EQ(std::memcmp(&got, &want, sizeof(glm::quat)), 0)
                    << "from (" << from.w << ", " << from.x << ", " << from.y << ", " << from.z << ") to ("
                    << to.w << ", " << to.x << ", " << to.y << ", " << to.z << ") by " << delta;
            }
        }
    }
}

}  // namespace
