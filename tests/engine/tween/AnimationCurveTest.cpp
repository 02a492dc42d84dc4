/*
 * Pins down how a curve of keys is evaluated: cubic between two neighbouring keys, shaped by their
 * tangents, and held at the end values outside them. Other cases cover keeping keys sorted by time
 * while adding and removing them, and reading and writing the keys as JSON.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, LinearCurveIsAStraightLineAndClampedOutside) {
    // The slope is (20 - 10) / 2 = 5, so time 0.5 gives 10 + 0.5 * 5 = 12.5.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 10.0f, 2.0f, 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 12.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 15.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 20.0f);
}

TEST(AnimationCurve, FlatTangentsGiveASmoothStep) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.84375f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Rising steeply out of the first key overshoots the straight line early on.
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 3.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_GT(curve.Evaluate(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, ThreeKeysAreEvaluatedPerSegment) {
    AnimationCurve curve;
    // The keys are added out of order on purpose, since finding the right segment depends on them
    // being sorted.
    curve.AddKey(Keyframe{2.0f, 0.0f, -1.0f, -1.0f});
    curve.AddKey(Keyframe{0.0f, 0.0f, 1.0f, 1.0f});
    curve.AddKey(Keyframe{1.0f, 1.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f);  // sorted
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    // Mirrored tangents make both sides 0.625, not the 0.5 of straight lines.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), curve.Evaluate(1.5f));  // symmetric tent
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single({Keyframe{1.0f, 4.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(single.Evaluate(0.0f), 4.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(9.0f), 4.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    // Putting infinity into the cubic would not give a usable number, so such a segment must be
    // treated as a step.
    const AnimationCurve step({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyAtAnExistingTimeReplacesIt) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The result is the key's index, here that of the replaced key, and the length stays 2.
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), 1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 1);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

TEST(AnimationCurve, JsonRoundTripAndDefaults) {
    const AnimationCurve curve({Keyframe{0.0f, 0.5f, 0.0f, 2.0f}, Keyframe{1.0f, 1.0f, -1.0f, 0.0f}});
    const nlohmann::json json = curve;
    EXPECT_EQ(json.get<AnimationCurve>(), curve);

    const auto parsed =
        nlohmann::json::parse(R"([{"time": 0, "value": 1}, {"time": 2, "value": 3}])").get<AnimationCurve>();
    EXPECT_FLOAT_EQ(parsed.keys()[0].outTangent, 0.0f);
    // Missing tangents read as 0, so halfway between values 1 and 3 the flat-ended curve gives 2.
    EXPECT_FLOAT_EQ(parsed.Evaluate(1.0f), 2.0f);

    // Two kinds of error: invalid_argument when the whole is not a list, and the JSON library's
    // own exception when a key lacks its time.
    EXPECT_THROW(nlohmann::json::parse(R"({"time": 0})").get<AnimationCurve>(), std::invalid_argument);
    EXPECT_THROW(nlohmann::json::parse(R"([{"value": 0}])").get<AnimationCurve>(), nlohmann::json::exception);
}

}  // namespace
