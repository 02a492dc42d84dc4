#include <vector>

#include "TweenFixture.h"

namespace tween_tests {
namespace {

using engine::Transform;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Sequence;
using engine::tween::Tween;
namespace tw = engine::tween;

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float delay;
    std::vector<float> expected;  // value after each quarter-second frame; the tween goes 0 -> 1 in 1 s
    bool completesAtLast;
};

class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValuesFrameByFrame) {
    const LoopCase& c = GetParam();
    float value = -1.0f;
    Tween t = tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .SetDelay(c.delay);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        Frame();
        EXPECT_FLOAT_EQ(value, c.expected[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(t.IsComplete(), c.completesAtLast);
    EXPECT_EQ(t.IsActive(), !c.completesAtLast);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(
        LoopCase{"Restart",
                 LoopType::Restart,
                 2,
                 0.0f,
                 {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
                 true},
        LoopCase{"Yoyo", LoopType::Yoyo, 2, 0.0f, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}, true},
        // The delay comes once, before the first loop.
        LoopCase{"DelayOnce",
                 LoopType::Restart,
                 2,
                 0.5f,
                 {-1.0f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
                 true},
        LoopCase{"EndlessYoyo",
                 LoopType::Yoyo,
                 -1,
                 0.0f,
                 {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f},
                 false}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST_F(TweenFixture, StepCompleteRunsAtTheEndOfEveryLoop) {
    int steps = 0;
    int completes = 0;
    tw::ValueTo(0.0f, 1.0f, 0.5f, [](float) {}).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    Frames(2);
    EXPECT_EQ(steps, 1);
    Frame(1.0f);  // two loop ends in one frame
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = tw::ValueTo(0.0f, 1.0f, 0.5f, [](float) {}).SetLoops(-1).OnComplete([&] { completed = true; });
    Frames(400);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(t.CompletedLoops(), 200);
}

TEST_F(TweenFixture, YoyoSequencePlaysBackwardsWithoutRunningItsCallbacks) {
    // The tutorial hand: a sequence there and back forever, delayed once.
    Transform& hand = MakeObject();
    int callbacks = 0;
    Sequence s = tw::CreateSequence();
    s.Append(tw::LocalMoveTo(hand, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(tw::ScaleTo(hand, 2.0f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(-1, LoopType::Yoyo).SetDelay(0.25f);
    Frame();  // delay
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.0f);
    Frames(4);  // first pass done
    EXPECT_FLOAT_EQ(hand.localScale().x, 2.0f);
    EXPECT_EQ(callbacks, 1);
    Frame();  // backwards: the scale goes first
    EXPECT_FLOAT_EQ(hand.localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(hand.localPosition().x, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(hand.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.5f);
    Frame();  // back at the start, no second delay
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.0f);
    EXPECT_EQ(callbacks, 1);
    Frames(2);  // forwards again
    EXPECT_FLOAT_EQ(hand.localPosition().x, 1.0f);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TweenFixture, AYoyoSequenceGoingBackLeavesFinishedPartsOfTheSameTargetAlone) {
    // The tutorial hand goes to its target and back within one pass; the pass played backwards starts where
    // the forward one ended, not at the end of the first move.
    Transform& hand = MakeObject();
    Sequence s = tw::CreateSequence();
    s.Append(tw::LocalMoveTo(hand, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(tw::LocalMoveTo(hand, {0, 0, 0}, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(-1, LoopType::Yoyo);
    Frames(4);  // first pass done: back at 0
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.0f);
    Frame();  // backwards: the way back undone first
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(hand.localPosition().x, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(hand.localPosition().x, 0.0f);
}

TEST_F(TweenFixture, RestartingSequenceRewindsItsPartsToTheirStartValues) {
    // A parallax layer: loops to a target, jumping back to the start each time.
    Transform& layer = MakeObject();
    layer.SetLocalPosition({3, 0, 0});
    Sequence s = tw::CreateSequence();
    s.Append(tw::LocalMoveTo(layer, {5, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(tw::ScaleTo(layer, 3.0f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(3, LoopType::Restart);
    Frames(5);  // a quarter into the second loop
    EXPECT_FLOAT_EQ(layer.localPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(layer.localScale().x, 1.0f);
    Frames(7);
    EXPECT_FLOAT_EQ(layer.localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(layer.localScale().x, 3.0f);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(TweenFixture, BounceThereAndBackInsideASequence) {
    // The die's bounce: two yoyo loops of a scale, then the sequence ends.
    Transform& die = MakeObject();
    bool ended = false;
    Sequence s = tw::CreateSequence();
    s.Append(tw::ScaleTo(die, 1.5f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo));
    s.OnComplete([&] { ended = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(die.localScale().x, 1.5f);
    Frame();
    EXPECT_FLOAT_EQ(die.localScale().x, 1.25f);
    EXPECT_FALSE(ended);
    Frame();
    EXPECT_FLOAT_EQ(die.localScale().x, 1.0f);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace tween_tests
