/*
 * Checks what each kind of tween writes to its target, frame by frame, against values worked out
 * by hand. A parameterised test takes rows that hold a setup, a tween to build, a way to read the
 * result and the expected value. It steps every row through the same five points of progress and
 * one frame more. The tests below it stand alone and cover what the table does not: colours, plain
 * values, easing, delay and relative ends. A plain Frame() advances a quarter of a second, so four
 * of them finish a one-second tween, while Frame(0.0f) starts a tween without advancing it.
 */
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"
#include "engine/render/Material.h"

namespace tween_tests {
namespace {

using engine::Transform;
using engine::tween::Ease;
using engine::tween::RotateMode;
using engine::tween::Tween;
namespace tw = engine::tween;

// A vector that no rotation maps onto itself, so comparing its image compares whole orientations.
const glm::vec3 kProbe(1.0f, 2.0f, 3.0f);

// Unclamped linear blend that gives a at 0 and b at 1. It is worked out here rather than taken
// from the engine, so that the expected values do not depend on the code under test.
glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

// One row of the table. The test calls the functions in the order setup, make, read, and compares
// read with expected at each step, so read and expected must speak of the same space and unit.
struct KindCase {
    std::string name;
    // May be null, in which case the object keeps the state MakeObject gave it; the test checks
    // before calling.
    std::function<void(Transform&)> setup;
    std::function<Tween(Transform&)> make;  // a one-second tween with linear ease
    std::function<glm::vec3(const Transform&)> read;
    // Takes linear progress, not seconds. The two are the same number here only because each row's
    // tween lasts one second.
    std::function<glm::vec3(float)> expected;  // at progress 0, 0.25, 0.5, 0.75, 1
};

class TweenKinds : public TweenFixture, public ::testing::WithParamInterface<KindCase> {};

// Progress 0 needs its own zero-length frame, since the first plain frame already shows 0.25. The
// last frame runs after completion and catches a tween that goes on writing or overshoots.
TEST_P(TweenKinds, StartMiddleAndEnd) {
    const KindCase& c = GetParam();
    Transform& t = MakeObject();
    if (c.setup) {
        c.setup(t);
    }
    // The ease is set here for every row, because a tween left alone uses OutQuad. With that, a
    // move would stand at 0.4375 after the first quarter instead of 0.25.
    Tween tween = c.make(t).SetEase(Ease::Linear);
    Frame(0.0f);  // starts: reads the start value, shows progress 0
    ExpectVec(c.read(t), c.expected(0.0f));
    for (int quarter = 1; quarter <= 4; ++quarter) {
        Frame();
        SCOPED_TRACE("progress " + std::to_string(quarter * 0.25f));
        ExpectVec(c.read(t), c.expected(quarter * 0.25f));
    }
    // Four quarters make exactly 1.0 in floating point, so the tween must be complete on this
    // frame and not one frame later.
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    Frame();
    ExpectVec(c.read(t), c.expected(1.0f));  // nothing moves after the end
}

const auto kLocalPosition = [](const Transform& t) { return t.localPosition(); };
const auto kLocalScale = [](const Transform& t) { return t.localScale(); };
// Rotations are compared through the turned probe and not by quaternion components, because q and
// -q are the same orientation with different numbers.
const auto kLocalOrientation = [](const Transform& t) { return t.localRotation() * kProbe; };
// Reads the world rotation, which includes the parent's turn; the reader above sees the object's
// own part only.
const auto kWorldOrientation = [](const Transform& t) { return t.rotation() * kProbe; };

// The expected image of the probe after a turn given in degrees, to set beside the two orientation
// readers.
glm::vec3 Turned(const glm::vec3& degrees) {
    return Transform::Euler(degrees) * kProbe;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenKinds,
    ::testing::Values(
        KindCase{"LocalMove",
                 [](Transform& t) {
                     // The y value is the same at both ends, so the row also shows that an
                     // unchanged axis stays still. Half way the position is {3, 2, 1}.
                     t.SetLocalPosition({1, 2, 3});
                 },
                 [](Transform& t) {
                     return tw::LocalMoveTo(t, {5, 2, -1}, 1.0f);
                 },
                 kLocalPosition,
                 [](float p) {
                     return Mix({1, 2, 3}, {5, 2, -1}, p);
                 }},
        // The parent is moved and scaled: a world move shows in local space halved.
        KindCase{"WorldMove",
                 [](Transform& t) {
                     Transform& parent = engine::GameObject::Create("Parent").transform();
                     parent.SetLocalPosition({10, 0, 0});
                     parent.SetLocalScale(glm::vec3(2.0f));
                     // With false the child keeps its local values, so it sits at local 0, which
                     // is world x = 10. The move to world 14 then covers 4 world units, or 2 local
                     // ones: at progress 0.5 the world x is 12 and the local x is (12 - 10) / 2 =
                     // 1.
                     t.SetParent(&parent, false);
                 },
                 [](Transform& t) {
                     return tw::MoveTo(t, {14, 0, 0}, 1.0f);
                 },
                 kLocalPosition, [](float p) { return glm::vec3(2.0f * p, 0, 0); }},
        KindCase{"LocalJumpOnce", nullptr,
                 [](Transform& t) {
                     // The arguments after the target are the height, the number of jumps and the
                     // duration. The height follows the parabola 4p(1 - p), which is 1 at the
                     // middle: y is 1.5 at a quarter, 2 at the half and 0 at the end.
                     return tw::LocalJumpTo(t, {4, 0, 0}, 2.0f, 1, 1.0f);
                 },
                 kLocalPosition,
                 [](float p) { return glm::vec3(4.0f * p, 2.0f * 4.0f * p * (1.0f - p), 0); }},
        KindCase{"LocalJumpTwice",
                 [](Transform& t) {
                     t.SetLocalPosition({0, 1, 0});
                 },
                 [](Transform& t) {
                     return tw::LocalJumpTo(t, {0, 1, 4}, 2.0f, 2, 1.0f);
                 },
                 kLocalPosition,
                 [](float p) {
                     // Peaks at a quarter and three quarters, back on the path at the middle.
                     const float hop = std::fmod(p * 2.0f, 1.0f);
                     // hop is the progress within the current jump. At p = 0.25 it is 0.5, so y =
                     // 1 + 2 = 3; at p = 0.5 and p = 1 fmod gives 0, so y is back at the starting
                     // height of 1.
                     return glm::vec3(0, 1.0f + 2.0f * 4.0f * hop * (1.0f - hop), 4.0f * p);
                 }},
        KindCase{"ScaleTo", nullptr, [](Transform& t) { return tw::ScaleTo(t, 3.0f, 1.0f); }, kLocalScale,
                 [](float p) { return glm::vec3(1.0f + 2.0f * p); }},
        KindCase{"PunchScaleOneSwing", nullptr,
                 [](Transform& t) { return tw::PunchScale(t, glm::vec3(0.5f), 1.0f, 1, 1.0f); }, kLocalScale,
                 [](float p) { return glm::vec3(1.0f + 0.5f * std::sin(3.14159265f * p)); }},
        KindCase{"PunchScaleTwoSwings", [](Transform& t) { t.SetLocalScale(glm::vec3(2.0f)); },
                 [](Transform& t) {
                     // The punch has only an x part, so y and z must stay at 2 throughout. The
                     // offset is added to the starting scale: x goes 2, 3, 2, 1.75, 2.
                     return tw::PunchScale(t, {1, 0, 0}, 1.0f, 2, 0.5f);
                 },
                 kLocalScale,
                 [](float p) {
                     // Out by the full punch, then in by half of the weaker second swing.
                     const float table[] = {0.0f, 1.0f, 0.0f, -0.25f, 0.0f};
                     // Adding 0.5 before the cast rounds to the nearest index, so a progress
                     // slightly below a quarter step still picks its own entry: 0.75 gives 3.5,
                     // which becomes 3.
                     return glm::vec3(2.0f + table[static_cast<int>(p * 4.0f + 0.5f)], 2, 2);
                 }},
        KindCase{"LocalRotateShortest", nullptr,
                 [](Transform& t) {
                     return tw::LocalRotateTo(t, {0, 90, 0}, 1.0f);
                 },
                 kLocalOrientation,
                 [](float p) {
                     return Turned({0, 90.0f * p, 0});
                 }},
        // The short way to 720 degrees is no turn at all; this mode turns twice.
        KindCase{"LocalRotateBeyond360", nullptr,
                 [](Transform& t) {
                     // At the half the object has made one whole turn and looks as it did at the
                     // start. The quarters tell the modes apart: 180 degrees at 0.25 and 540,
                     // which looks like 180, at 0.75.
                     return tw::LocalRotateTo(t, {0, 720, 0}, 1.0f, RotateMode::Beyond360);
                 },
                 kLocalOrientation,
                 [](float p) {
                     return Turned({0, 720.0f * p, 0});
                 }},
        KindCase{"LocalRotateAddLocal",
                 [](Transform& t) {
                     t.SetLocalEulerAngles({90, 0, 0});
                 },
                 [](Transform& t) {
                     return tw::LocalRotateTo(t, {0, 90, 0}, 1.0f, RotateMode::AddLocal);
                 },
                 kLocalOrientation,
                 [](float p) {
                     // The added turn stands on the right of the start rotation, so it acts on the
                     // probe first and turns about the object's own, already tilted, axis.
                     return Transform::Euler({90, 0, 0}) * Transform::Euler({0, 90.0f * p, 0}) * kProbe;
                 }},
        KindCase{"LocalRotateAddWorld",
                 [](Transform& t) {
                     t.SetLocalEulerAngles({90, 0, 0});
                 },
                 [](Transform& t) {
                     return tw::LocalRotateTo(t, {0, 90, 0}, 1.0f, RotateMode::AddWorld);
                 },
                 kLocalOrientation,
                 [](float p) {
                     // The same two rotations as in the row above, in the opposite order: with the
                     // added turn on the left, it goes about the fixed axis. The tilt of 90
                     // degrees about x is what makes the two results differ.
                     return Transform::Euler({0, 90.0f * p, 0}) * Transform::Euler({90, 0, 0}) * kProbe;
                 }},
        // The parent is turned by 90 degrees: the world rotation goes from 90 to 180.
        KindCase{"WorldRotate",
                 [](Transform& t) {
                     Transform& parent = engine::GameObject::Create("Parent").transform();
                     parent.SetLocalEulerAngles({0, 90, 0});
                     // The local rotation stays at identity, so the object takes on the parent's
                     // 90 degrees as its world rotation.
                     t.SetParent(&parent, false);
                 },
                 [](Transform& t) {
                     // The target is a world angle. A tween that wrote 180 into the local rotation
                     // would end at 270 in the world and fail.
                     return tw::RotateTo(t, {0, 180, 0}, 1.0f);
                 },
                 kWorldOrientation,
                 [](float p) {
                     return Turned({0, 90.0f + 90.0f * p, 0});
                 }}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST_F(TweenFixture, RelativeRotationTurnsAboutTheObjectsOwnAxes) {
    // Cross-check with the transform's own rotation about local axes.
    Transform& tweened = MakeObject("Tweened");
    Transform& oracle = MakeObject("Oracle");
    tweened.SetLocalEulerAngles({30, 0, 20});
    oracle.SetLocalEulerAngles({30, 0, 20});
    // 400 degrees is more than a full turn, and the start is tilted about two axes, so a turn
    // about the wrong axis would end in a visibly different orientation.
    tw::LocalRotateTo(tweened, {0, 400, 0}, 1.0f, RotateMode::AddLocal).SetEase(Ease::Linear);
    Frames(4);
    oracle.Rotate({0, 400, 0}, false);
    ExpectVec(tweened.localRotation() * kProbe, oracle.localRotation() * kProbe);
}

TEST_F(TweenFixture, ColourTweenChangesAllFourChannels) {
    auto& image = engine::GameObject::Create("Image").AddComponent<FakeImage>();
    image.color = {1, 1, 1, 1};
    tw::ColorTo(image, {0, 0.5f, 1, 0}, 1.0f).SetEase(Ease::Linear);
    Frame(0.0f);
    EXPECT_EQ(image.color, glm::vec4(1, 1, 1, 1));
    Frames(2);
    // Half way from 1 to {0, 0.5, 1, 0}. These values are exact in binary, which is why plain
    // equality works here.
    EXPECT_EQ(image.color, glm::vec4(0.5f, 0.75f, 1, 0.5f));
    Frames(2);
    EXPECT_EQ(image.color, glm::vec4(0, 0.5f, 1, 0));
}

TEST_F(TweenFixture, FadeChangesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
    FakeMaterial material;
    material.color = {1, 0, 0, 1};
    tw::Tween fade = tw::FadeTo(material, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(material.color, glm::vec4(1, 0, 0, 0.5f));
    // The fade may write alpha only. If it wrote back a whole colour remembered from its start,
    // the material would turn red again in the next frames.
    material.color = {0, 1, 0, 0.5f};  // someone recolours it half way
    Frames(2);
    EXPECT_EQ(material.color, glm::vec4(0, 1, 0, 0));
    EXPECT_TRUE(fade.IsComplete());
}

TEST_F(TweenFixture, MaterialColourAndAlphaFade) {
    engine::render::Material material("Stone", {1, 1, 1, 1});
    tw::ColorTo(material, {0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(material.color(), glm::vec4(0.5f, 0.5f, 1, 1));
    Frames(2);
    EXPECT_EQ(material.color(), glm::vec4(0, 0, 1, 1));
    // Lasts half a second, so one frame is half of it. It starts from the blue that the first
    // tween left and must keep it.
    tw::FadeTo(material, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(material.color(), glm::vec4(0, 0, 1, 0.5f));
    Frame();
    EXPECT_EQ(material.color(), glm::vec4(0, 0, 1, 0));
}

TEST_F(TweenFixture, IntegerValueTweenRoundsAndEndsExactly) {
    std::vector<int> seen;
    tw::ValueTo(0, 10, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(4);
    // Each frame reports once, and nothing is reported at creation, so the list starts with the
    // value for progress 0.25 and not with 0.
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));  // 2.5 and 7.5 round away from zero
}

TEST_F(TweenFixture, FloatValueTweenReportsEveryStepAndRunsOnUpdate) {
    std::vector<float> seen;
    int updates = 0;
    tw::ValueTo(2.0f, 4.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).OnUpdate([&] {
        ++updates;
    });
    Frames(4);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 3.0f, 3.5f, 4.0f}));
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenFixture, GetterSetterTweenDrivesAnyValue) {
    // The time controller's use: the time scale itself, in real time.
    tw::To<float>([] { return engine::Time::timeScale(); },
                  [](const float& v) { engine::Time::SetTimeScale(v); }, 0.0f, 0.5f)
        .SetUpdate(true)
        .SetEase(Ease::Linear);
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // The time scale is 0 by now, so this tween also needs SetUpdate(true) to advance at all. A
    // quarter of the way to (4, -4) is (1, -1).
    glm::vec2 v(0.0f);
    tw::To<glm::vec2>([&] { return v; }, [&](const glm::vec2& x) { v = x; }, glm::vec2(4, -4), 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Frame();
    EXPECT_EQ(v, glm::vec2(1, -1));
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Frames(2);
    // OutQuad is 1 - (1 - p)^2, so the half gives 1 - 0.25 = 0.75, where a linear tween would give
    // 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(engine::tween::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenFixture, AuthoredCurveEasesTheProgress) {
    float value = 0.0f;
    tw::ValueTo(0.0f, 10.0f, 1.0f, [&](float v) {
        value = v;
    }).SetEase(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Frame();
    // The curve is flat at both ends and follows 3p^2 - 2p^3. At p = 0.25 that is 0.1875 - 0.03125
    // = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(value, 1.5625f);
}

TEST_F(TweenFixture, BackEaseOvershootsTheTargetOnTheWay) {
    Transform& t = MakeObject();
    t.SetLocalScale(glm::vec3(0.0f));
    tw::ScaleTo(t, 1.0f, 1.0f).SetEase(Ease::OutBack);
    // At three quarters the back ease stands at about 1.06, past the target. The next frame must
    // land on 1 exactly.
    Frame(0.75f);
    EXPECT_GT(t.localScale().x, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    Transform& t = MakeObject();
    tw::LocalMoveTo(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame();
    // The delay has 0.25 seconds left at this point. The second frame uses that up and takes 2 as
    // the start; the third goes a quarter of the remaining 8 units, to 4. A start read at creation
    // would give 2.5.
    t.SetLocalPosition({2, 0, 0});  // moved by something else during the delay
    Frame();
    Frame();
    ExpectVec(t.localPosition(), {4, 0, 0});
}

TEST_F(TweenFixture, RelativeEndIsAddedToTheStart) {
    Transform& t = MakeObject();
    t.SetLocalPosition({1, 1, 1});
    // No ease is set because only the end is compared, and that does not depend on the ease. The
    // given vector is an offset: 1 + 15 = 16 in y.
    tw::LocalMoveTo(t, {0, 15, 0}, 0.5f).SetRelative();
    Frames(2);
    ExpectVec(t.localPosition(), {1, 16, 1});
}

}  // namespace
}  // namespace tween_tests
