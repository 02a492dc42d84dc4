/*
 * Covers stateless helpers for geometry, layer masks, curves, chance and colour, with inputs small
 * enough to work out by hand. No world is needed; the one helper that uses randomness gets a
 * seeded generator passed in. Many cases sit on the edges: empty lists, ranges without length,
 * points that coincide and the sign bit.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "game/Core/Extension/ColorExtension.h"
#include "game/Core/Extension/Extension.h"
#include "game/Core/Extension/LayerMaskExtension.h"
#include "game/Core/Extension/MathfExtension.h"

namespace {

// Compares per component with a small tolerance, since the results come out of float arithmetic.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MathfExtensionTest, RemapClampsAndSurvivesAnEmptyRange) {
    // The input range comes first, then the output range, then the value: 5 is halfway through
    // 0..10, which gives 150.
    EXPECT_FLOAT_EQ(MathfExtension::Remap(0, 10, 100, 200, 5), 150);
    EXPECT_FLOAT_EQ(MathfExtension::Remap(0, 10, 100, 200, -5), 100);
    EXPECT_FLOAT_EQ(MathfExtension::Remap(0, 10, 100, 200, 50), 200);
    // A range without length would mean dividing by zero; the start of the output range is
    // returned instead.
    EXPECT_FLOAT_EQ(MathfExtension::Remap(3, 3, 100, 200, 50), 100);
}

TEST(MathfExtensionTest, NearestPointOnTheLineAndOnTheSegment) {
    const glm::vec3 a(0, 0, 0);
    const glm::vec3 b(10, 0, 0);
    // The plain form projects onto the endless line, so x = 15 past the end is kept; the strict
    // form below stops at the ends.
    ExpectNear(MathfExtension::NearestPoint(a, b, {15, 3, 0}), {15, 0, 0});
    ExpectNear(MathfExtension::NearestPointStrict(a, b, {15, 3, 0}), {10, 0, 0});
    ExpectNear(MathfExtension::NearestPointStrict(a, b, {-4, 3, 0}), {0, 0, 0});
    ExpectNear(MathfExtension::NearestPointStrict(a, b, {4, 3, 0}), {4, 0, 0});
    // Ends that coincide give the start.
    ExpectNear(MathfExtension::NearestPoint(a, a, {4, 3, 0}), a);
}

TEST(MathfExtensionTest, ClosestIsTheFirstAtTheSmallestDistance) {
    const std::vector<glm::vec3> others{{5, 0, 0}, {0, 0, 2}, {-2, 0, 0}};
    // The second and third points are both 2 away, and the earlier one wins.
    ExpectNear(MathfExtension::GetClosest({0, 0, 0}, others), {0, 0, 2});
    // An empty list gives the origin, not the point asked about.
    ExpectNear(MathfExtension::GetClosest({1, 1, 1}, {}), {0, 0, 0});
}

TEST(MathfExtensionTest, AnglesAndCrossings) {
    EXPECT_NEAR(MathfExtension::Angle(glm::vec2(0, 1)), 90.0f, 1e-4f);
    // Degrees from the x axis; the 3D form ignores z, here 7.
    EXPECT_NEAR(MathfExtension::Angle(glm::vec3(-1, 0, 7)), 180.0f, 1e-4f);
    const glm::vec2 p =
        MathfExtension::Cross(glm::vec2(0, 0), glm::vec2(2, 2), glm::vec2(0, 2), glm::vec2(2, 0));
    // The lines y = x and y = 2 - x meet at (1, 1).
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    // A horizontal first line.
    const glm::vec2 q =
        MathfExtension::Cross(glm::vec2(0, 1), glm::vec2(5, 1), glm::vec2(2, 0), glm::vec2(2, 4));
    // The second line is vertical, so a formula built on its slope would divide by zero.
    EXPECT_NEAR(q.x, 2.0f, 1e-5f);
    EXPECT_NEAR(q.y, 1.0f, 1e-5f);
    // The 3D form works in the xz plane: the inputs lie at y = 5, the result at y = 0.
    ExpectNear(
        MathfExtension::Cross(glm::vec3(0, 5, 0), glm::vec3(2, 5, 2), glm::vec3(0, 5, 2), glm::vec3(2, 5, 0)),
        {1, 0, 1});
}

TEST(MathfExtensionTest, SegmentsCrossOnlyWhenEachSplitsTheOther) {
    EXPECT_TRUE(
        MathfExtension::AreLineSegmentsIntersectingDotProduct({0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}));
    EXPECT_FALSE(
        MathfExtension::AreLineSegmentsIntersectingDotProduct({0, 0, 0}, {2, 0, 2}, {3, 0, 5}, {5, 0, 3}));
    // The endless line z = x does split this pair, at (4, 4), but the first segment ends at (2,
    // 2). One split is therefore not enough for the check above.
    EXPECT_TRUE(MathfExtension::IsPointsOnDifferentSides({0, 0, 0}, {2, 0, 2}, {3, 0, 5}, {5, 0, 3}));
}

TEST(LayerMaskExtensionTest, BitsCountModuloThirtyTwo) {
    // Bits 3 and 8: 8 + 256 = 264.
    const std::int32_t mask = LayerMaskExtension::IntToLayer(3) | LayerMaskExtension::IntToLayer(8);
    EXPECT_TRUE(LayerMaskExtension::Includes(mask, 3));
    // 35 modulo 32 is 3, a bit that is set.
    EXPECT_TRUE(LayerMaskExtension::Includes(mask, 35));
    EXPECT_FALSE(LayerMaskExtension::Includes(mask, 4));
    // Bit 31 is the sign bit of a 32-bit integer.
    EXPECT_EQ(LayerMaskExtension::IntToLayer(31), INT32_MIN);
    EXPECT_EQ(LayerMaskExtension::Inverse(mask) & mask, 0);
    EXPECT_EQ(LayerMaskExtension::Combined(1, 4), 5);
    const std::vector<int> both{3, 8};
    const std::vector<int> one{3, 9};
    EXPECT_TRUE(LayerMaskExtension::IncludesAll(mask, both));
    EXPECT_FALSE(LayerMaskExtension::IncludesAll(mask, one));
    EXPECT_TRUE(LayerMaskExtension::IncludesAny(mask, one));
    // With an empty list nothing is lacking, so "all" holds, while "any" below finds no match.
    EXPECT_TRUE(LayerMaskExtension::IncludesAll(mask, {}));
    EXPECT_FALSE(LayerMaskExtension::IncludesAny(mask, {}));
    // Gives the bit's index, 256 = 2^8; a mask without bits has no index and yields INT_MIN.
    EXPECT_EQ(LayerMaskExtension::LayerMaskToInt(256), 8);
    EXPECT_EQ(LayerMaskExtension::LayerMaskToInt(0), INT_MIN);
}

TEST(ExtensionTest, SmoothCurveRunsFromTheFirstPointToTheLast) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    const auto curve = Extension::MakeSmoothCurve(points, 2.5f);  // 2.5 rounds to 2: six points
    ASSERT_EQ(curve.size(), 6u);
    ExpectNear(curve.front(), points.front());
    ExpectNear(curve.back(), points.back());
    // A Bezier curve at t = 0.5: a quarter of each end plus half of the middle point gives (1, 1).
    ExpectNear(Extension::MakeSmoothCurve(points, 0.2f)[1], {1, 1, 0});  // at least 1 per point: t = 0.5
    // One point gives one sample, where spacing t by samples minus one would divide by zero.
    EXPECT_EQ(Extension::MakeSmoothCurve(std::vector<glm::vec3>{{4, 4, 4}}, 1.0f).size(), 1u);
    EXPECT_TRUE(Extension::MakeSmoothCurve({}, 3.0f).empty());
}

TEST(ExtensionTest, RandomBoolComparesWithTheChance) {
    engine::Random random(11);
    // A chance equal to the maximum must pass on the highest draw, and 0 must fail on the lowest.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Extension::RandomBool(5, 5, random));
        ASSERT_FALSE(Extension::RandomBool(0, 5, random));
    }
}

TEST(ColorExtensionTest, AlphaChangesAloneKeepTheColour) {
    const glm::vec4 c = ColorExtension::SetAlpha(glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), 0.5f);
    // Exact comparison works because the colour parts are copied, not computed.
    EXPECT_EQ(c, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
}

}  // namespace
