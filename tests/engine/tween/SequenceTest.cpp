/*
 * Checks how a sequence lays its parts out on a timeline and plays them. Appending places a part
 * at the current end, joining starts it beside the previous one, and inserting uses an absolute
 * time. The tests build a sequence, advance it by quarter-second or longer frames, and compare
 * positions, scales and the callback log with that timeline. A sequence has to be built before its
 * first step, since later additions throw.
 */
#include <stdexcept>
#include <string>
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

class SequenceTest : public TweenFixture {
protected:
    // Linear like Scale below, so a part's value is proportional to the time spent in it. The
    // start is wherever the object stands when the part begins.
    Tween Move(Transform& t, float x, float duration) {
        return tw::LocalMoveTo(t, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    Tween Scale(Transform& t, float s, float duration) {
        return tw::ScaleTo(t, s, duration).SetEase(Ease::Linear);
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksKeepTheirTimes) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    // The timeline is: move 0 to 1, scale 0 to 0.5, interval 1 to 1.5, callback at 1.5, second
    // move 1.5 to 2.5. The callback inserted at 0.25 is added last but does not extend the end.
    s.Append(Move(t, 1.0f, 1.0f))
        .Join(Scale(t, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Move(t, 3.0f, 1.0f))
        .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); });
    s.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Frame();  // 0.25
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25"}));
    Frames(3);  // 1.0: the joined scale ended at 0.5
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
    Frame();  // 1.25, inside the interval
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(log.size(), 1u);
    Frame();  // 1.5
    EXPECT_EQ(log.back(), "after interval");
    Frames(2);  // 2.0: the second move started from where the first ended
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "after interval", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPlacesAPartAtAnAbsoluteTime) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    Sequence s = tw::CreateSequence();
    // The second move runs from 0.5 to 1.5. At 0.75 it is a quarter done, so b stands at 2 * 0.25
    // = 0.5.
    s.Append(Move(a, 1.0f, 1.0f)).Insert(0.5f, Move(b, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.75f);
    EXPECT_FLOAT_EQ(b.localPosition().x, 0.5f);
}

TEST_F(SequenceTest, PartsOfOneFrameRunInOrderAndCallbacksAtZeroRunFirst) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    s.AppendCallback([&] { log.push_back("start"); });
    s.Append(Move(t, 1.0f, 0.25f).OnComplete([&] { log.push_back("first done"); }));
    s.AppendCallback([&] { log.push_back("between"); });
    // Logging the position proves that the first move was written to its end before the second one
    // began, even though both fall within one frame.
    s.Append(Move(t, 5.0f, 0.25f).OnStart([&] {
        log.push_back("second starts at " + std::to_string(t.localPosition().x));
    }));
    Frame(1.0f);  // the whole sequence in one frame
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first done", "between", "second starts at 1.000000"}));
    EXPECT_FLOAT_EQ(t.localPosition().x, 5.0f);
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholePlayHead) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    s.Append(Move(t, 1.0f, 0.5f)).Append(Move(t, 2.0f, 0.5f));
    s.SetEase(Ease::InQuad);
    // Half of the one-second sequence eases to 0.5 * 0.5 = 0.25, which is halfway through the
    // first move.
    Frames(2);  // eased play head at 0.25
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsSlot) {
    Transform& t = MakeObject();
    Sequence inner = tw::CreateSequence();
    // The inner sequence lasts one second and takes the outer slot from 0.5 to 1.5. At 0.75 its
    // first scale is halfway from 1 to 2, hence 1.5.
    inner.Append(Scale(t, 2.0f, 0.5f)).Append(Scale(t, 1.0f, 0.5f));
    Sequence outer = tw::CreateSequence();
    outer.Append(Move(t, 1.0f, 0.5f)).Append(inner);
    Frames(3);  // 0.75: a quarter into the inner one
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    EXPECT_TRUE(outer.IsComplete());
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstStep) {
    Sequence s = tw::CreateSequence();
    bool done = false;
    s.OnComplete([&] { done = true; });
    // Completion needs a step even when there is nothing to play; it does not happen while the
    // sequence is being built.
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, PartsAreDrivenOnlyByTheirSequence) {
    Transform& t = MakeObject();
    // Real time and endless loops of a part are ignored; the sequence runs in game time.
    Tween part = Move(t, 1.0f, 1.0f).SetUpdate(true).SetLoops(-1);
    Sequence s = tw::CreateSequence();
    s.Append(part);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    engine::Time::SetTimeScale(0.5f);
    Frame();
    // One frame is 0.25 s of real time but 0.125 s of game time at half speed, so a part still
    // following real time would read 0.25.
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.125f);
    EXPECT_EQ(Manager().ActiveCount(), 1);
}

TEST_F(SequenceTest, BrokenBuildsThrow) {
    Transform& t = MakeObject();
    Tween started = Move(t, 1.0f, 1.0f);
    // This frame starts the tween, which is what makes it unfit to become a part further down.
    Frame();
    Sequence s = tw::CreateSequence();
    EXPECT_THROW(s.Append(Tween()), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
    EXPECT_THROW(s.Append(started), std::invalid_argument);
    Tween part = Move(t, 2.0f, 1.0f);
    s.Append(part);
    Sequence other = tw::CreateSequence();
    // A part has one owner at most, and this one already belongs to s.
    EXPECT_THROW(other.Append(part), std::invalid_argument);
    Sequence inner = tw::CreateSequence();
    s.Append(inner);
    EXPECT_THROW(inner.Append(s), std::invalid_argument);  // would contain its owner
    // Once s has been stepped its timeline is fixed, so even a fresh, valid part is refused.
    Frame();
    EXPECT_THROW(s.Append(Move(t, 3.0f, 1.0f)), std::logic_error);
    EXPECT_THROW(Sequence().AppendInterval(1.0f), std::logic_error);
}

}  // namespace
}  // namespace tween_tests
