/*
 * Checks that a gradient evaluates its colour keys and alpha keys as two independent tracks and
 * joins them into one RGBA value. The tests cover blending, fixed mode, missing or unsorted keys,
 * and conversion to JSON and back.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/tween/Gradient.h"

namespace {

using engine::Gradient;
using engine::GradientMode;

void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i;
    }
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // At 0.75 the colour is three quarters of the way from red to blue, while the alpha is halfway
    // between its keys at 0.5 and 1, hence 0.5.
    const Gradient g({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 0, 1), 1.0f}},
                     {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
    ExpectColor(g.Evaluate(0.0f), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(0.5f), {0.5f, 0, 0.5f, 1});
    ExpectColor(g.Evaluate(0.75f), {0.25f, 0, 0.75f, 0.5f});
    ExpectColor(g.Evaluate(1.0f), {0, 0, 1, 0});
}

TEST(Gradient, HoldsTheEndKeysOutsideTheirTimes) {
    // A lone alpha key applies at every time. The colour at 0.5 is (0.5 - 0.2) / (0.8 - 0.2), or
    // half of the way.
    const Gradient g({{glm::vec3(0, 1, 0), 0.2f}, {glm::vec3(0, 0, 1), 0.8f}}, {{0.5f, 0.3f}});
    ExpectColor(g.Evaluate(0.0f), {0, 1, 0, 0.5f});
    ExpectColor(g.Evaluate(1.0f), {0, 0, 1, 0.5f});
    ExpectColor(g.Evaluate(0.5f), {0, 0.5f, 0.5f, 0.5f});
}

TEST(Gradient, WithoutKeysItIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.4f), {1, 1, 1, 1});
}

TEST(Gradient, FixedModeTakesTheNextKey) {
    const Gradient g({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 1, 0), 0.5f}, {glm::vec3(0, 0, 1), 1.0f}}, {},
                     GradientMode::Fixed);
    // A time that falls exactly on a key still takes that key, so green holds up to 0.5 and blue
    // begins just after it.
    ExpectColor(g.Evaluate(0.25f), {0, 1, 0, 1});
    ExpectColor(g.Evaluate(0.5f), {0, 1, 0, 1});
    ExpectColor(g.Evaluate(0.51f), {0, 0, 1, 1});
}

TEST(Gradient, KeysAreSortedByTime) {
    const Gradient g({{glm::vec3(0), 1.0f}, {glm::vec3(1), 0.0f}}, {});
    ExpectColor(g.Evaluate(0.0f), {1, 1, 1, 1});
    ExpectColor(g.Evaluate(1.0f), {0, 0, 0, 1});
}

TEST(Gradient, FromToSpansBothColours) {
    const Gradient g = Gradient::FromTo({1, 1, 1, 1}, {0, 0, 0, 0});
    ExpectColor(g.Evaluate(0.25f), {0.75f, 0.75f, 0.75f, 0.75f});
}

TEST(Gradient, JsonRoundTripAndErrors) {
    const Gradient g({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 0, 1), 1.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}},
                     GradientMode::Fixed);
    const nlohmann::json json = g;
    const auto back = json.get<Gradient>();
    EXPECT_EQ(back.mode(), GradientMode::Fixed);
    for (float t : {0.0f, 0.3f, 0.7f, 1.0f}) {
        ExpectColor(back.Evaluate(t), g.Evaluate(t));
    }
    // Both texts are valid JSON, so the exception comes from the conversion: first an unknown
    // mode, then a colour with two components.
    EXPECT_THROW(nlohmann::json::parse(R"({"mode": "Smooth"})").get<Gradient>(), std::invalid_argument);
    EXPECT_THROW(nlohmann::json::parse(R"({"colorKeys": [{"color": [1, 0], "time": 0}]})").get<Gradient>(),
                 std::invalid_argument);
}

}  // namespace
