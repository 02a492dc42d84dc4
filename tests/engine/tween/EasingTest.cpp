/*
 * Checks easing curves as plain functions of progress: a table pins known points, and further
 * tests cover the end points, clamping and the optional overshoot argument. The rows all run
 * through one parameterised test, so a new point needs just a new row. Apart from the overshoot
 * test, which compares curves with one another, the expected values are literals.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace {

using engine::tween::Ease;
using engine::tween::Easing;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingValues, MatchKnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// Out points mirror the in points: at 0.5 InBack gives -0.0876975 and OutBack 1 + 0.0876975.
// In-out curves are symmetric about the middle, so their values at 0.25 and 0.75 add up to 1, as
// 0.125 and 0.875 do.
INSTANTIATE_TEST_SUITE_P(Table, EasingValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f},       //
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},        //
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},       //
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f},    //
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},   //
                                           EaseCase{Ease::InOutQuad, 0.5f, 0.5f},      //
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},   //
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},      //
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},     //
                                           EaseCase{Ease::InBack, 0.5f, -0.0876975f},  //
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},  //
                                           EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                                           EaseCase{Ease::InOutBack, 0.5f, 0.5f},         //
                                           EaseCase{Ease::InOutBack, 0.75f, 1.0996818f},  //
                                           EaseCase{Ease::InExpo, 0.5f, 0.03125f},        //
                                           EaseCase{Ease::OutExpo, 0.5f, 0.96875f}));

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on Linear and OutExpo being the first and last enumerators with no gaps between; an
    // ease placed outside that span would go unchecked.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::OutExpo); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << i;
    }
}

TEST(Easing, ProgressOutsideTheRangeIsClamped) {
    // Unclamped, the quadratics would give 1 - 2 * 2 = -3 here and 2 * 2 = 4 below.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 2.0f), 1.0f);
}

TEST(Easing, OvershootSetsHowFarBackEasesPullPastTheEnd) {
    // Without overshoot the out-back ease is an out-cubic one.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), Easing::Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
    float peakDefault = 0.0f;
    float peakStrong = 0.0f;
    // Steps of 0.01 can land slightly beside the true peak, which the tolerance below allows for.
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, t));
        peakStrong = std::max(peakStrong, Easing::Evaluate(Ease::OutBack, t, 4.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 0.01f);  // the usual 10 % overshoot
    EXPECT_GT(peakStrong, peakDefault);
    // Other eases ignore it.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutCubic, 0.3f, 10.0f), Easing::Evaluate(Ease::OutCubic, 0.3f));
}

}  // namespace
