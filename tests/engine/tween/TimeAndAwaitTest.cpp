/*
 * Checks which clock drives a tween and how a coroutine can wait for one. Tweens follow scaled
 * game time unless set to real time, delays included. An awaiting coroutine continues after
 * completion, is cancelled by a kill, and runs straight through when there is nothing to wait for.
 */
#include "engine/async/Task.h"
#include "engine/async/TaskStatus.h"

#include "TweenFixture.h"

namespace tween_tests {
namespace {

using engine::tween::Ease;
using engine::tween::Tween;
namespace tw = engine::tween;
namespace async = engine::async;

class TimeAndAwait : public TweenFixture {};

TEST_F(TimeAndAwait, RealTimeTweenRunsWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    float game = 0.0f;
    float real = 0.0f;
    Tween gameTween = tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tween realTween =
        tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Frames(2);
    EXPECT_TRUE(realTween.IsComplete());
    EXPECT_TRUE(gameTween.IsActive());
    EXPECT_FLOAT_EQ(gameTween.Elapsed(), 0.0f);
}

TEST_F(TimeAndAwait, GameTimeTweenFollowsTheTimeScale) {
    // Each quarter-second frame counts as 0.25 * 2 = 0.5 s of game time, so two frames finish the
    // tween.
    engine::Time::SetTimeScale(2.0f);
    float value = 0.0f;
    Tween t = tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Frame();
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frame();
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TimeAndAwait, RealTimeDelayAlsoIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    float value = -1.0f;
    tw::ValueTo(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetUpdate(true);
    // Two frames use up the delay; the third is 0.25 s into a tween of 0.5 s, hence 0.5.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// The handle is taken by value so that the coroutine keeps its own copy while suspended. The
// counter is a reference and must outlive the task.
async::Task<> WaitThenMark(Tween tween, int& marks) {
    co_await tween.AsTask();
    ++marks;
}

TEST_F(TimeAndAwait, AwaitingATweenResumesAfterItCompletes) {
    int marks = 0;
    Tween tween = tw::ValueTo(0.0f, 1.0f, 0.5f, [](float) {});
    async::Task<> task = WaitThenMark(tween, marks);
    Frames(2);  // completes in the second frame's tween step
    EXPECT_EQ(marks, 0);
    Frame();  // resumed at the next task-continuation point
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TimeAndAwait, AwaitingAKilledTweenCancelsTheWaiter) {
    int marks = 0;
    Tween tween = tw::ValueTo(0.0f, 1.0f, 1.0f, [](float) {});
    async::Task<> task = WaitThenMark(tween, marks);
    Frame();
    // The kill makes the co_await end in cancellation, so the line that adds a mark is never
    // reached.
    tween.Kill();
    Frames(2);
    EXPECT_EQ(marks, 0);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TimeAndAwait, AwaitingAnEndedOrEmptyTweenDoesNotWait) {
    int marks = 0;
    Tween tween = tw::ValueTo(0.0f, 1.0f, 0.25f, [](float) {});
    Frame();
    ASSERT_TRUE(tween.IsComplete());
    async::Task<> done = WaitThenMark(tween, marks);
    async::Task<> empty = WaitThenMark(Tween(), marks);
    // No frame has run since the two calls, so both coroutines must have finished inside them.
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace tween_tests
