/*
 * Pins down what ending a tween early does to its value, its callbacks and its handle. The tests
 * start tweens or sequences, advance the world in quarter-second frames, end them by a kill, by
 * destroying an object or by leaving the world, then run more frames to show that nothing moves or
 * fires late. A plain kill leaves the value where it is and skips completion; a kill with
 * completion jumps to the end and runs what was still due. Handles stay usable after the end and
 * read as inactive.
 */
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

class KillTest : public TweenFixture {
protected:
    // Linear easing makes positions easy to predict: from 0 to 4 in one second, every
    // quarter-second frame adds 1.
    Tween Move(Transform& t, float x, float duration = 1.0f) {
        return tw::LocalMoveTo(t, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    // Callbacks append here, so comparing the whole vector checks their order and number as well
    // as whether they ran.
    std::vector<std::string> log;
};

TEST_F(KillTest, KillWithoutCompletionStopsWhereItIsAndNeverCompletes) {
    Transform& t = MakeObject();
    std::vector<bool> ends;
    Tween tween = Move(t, 4.0f)
                      .OnComplete([&] { log.push_back("complete"); })
                      .OnKill([&] { log.push_back("kill"); })
                      .AddEndListener([&](bool completed) { ends.push_back(completed); });
    Frame();
    tween.Kill();
    // Enough frames to pass the original one-second end, so a tween that was still running would
    // show up as x = 4 or as a second log entry.
    Frames(4);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    tween.Kill(true);  // an ended tween stays ended
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(KillTest, KillWithCompletionJumpsToTheEndAndCompletesOnce) {
    Transform& t = MakeObject();
    Tween tween = Move(t, 4.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { log.push_back("complete"); });
    Frame();
    tween.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 4.0f);  // an odd number of yoyo loops ends at the target
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(tween.IsComplete());
    Frames(4);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(KillTest, KillWithCompletionBeforeTheStartReadsTheStartFirst) {
    Transform& t = MakeObject();
    t.SetLocalPosition({1, 0, 0});
    // The delay has not passed when the kill comes, so the start value has not been read yet. The
    // relative end is 1 + 2 = 3; a start wrongly taken as 0 would give 2.
    Tween tween = Move(t, 2.0f).SetDelay(5.0f).SetRelative();
    tween.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 3.0f);
}

TEST_F(KillTest, KilledSequenceRunsNoneOfItsCallbacks) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    // The kill comes 0.25 s into the first half-second part, so x stops at 0.5 and both the part's
    // own completion callback and the one at 0.5 s are still ahead.
    s.Append(Move(t, 1.0f, 0.5f).OnComplete([&] { log.push_back("part complete"); }))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Move(t, 2.0f, 0.5f));
    s.OnComplete([&] { log.push_back("complete"); });
    Frame();
    s.Kill();
    Frames(8);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
}

TEST_F(KillTest, SequenceKilledWithCompletionRunsWhatIsLeft) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    s.Append(Move(t, 1.0f, 0.5f))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Move(t, 2.0f, 0.5f));
    s.OnComplete([&] { log.push_back("complete"); });
    Frame();
    // The play head stands at 0.25, before the callback at 0.5. Completion has to pass through the
    // remaining timeline in order, so that callback runs before the sequence's own.
    s.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(KillTest, KillFromItsOwnCallbackStopsAfterThatCallback) {
    Transform& t = MakeObject();
    // Declared before it is assigned because the update callback captures it by reference and
    // kills the tween through it.
    Tween tween;
    int updates = 0;
    tween = Move(t, 4.0f)
                .OnUpdate([&] {
                    ++updates;
                    tween.Kill();
                })
                .OnComplete([&] { log.push_back("complete"); });
    Frames(5);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log.empty());
    // The update callback runs after the value is written, so the first frame's step to 4 * 0.25 =
    // 1 remains.
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(KillTest, SequenceKilledByOneOfItsCallbacksStopsThere) {
    Transform& t = MakeObject();
    Sequence s = tw::CreateSequence();
    s.Append(Move(t, 1.0f, 0.25f)).AppendCallback([&] { s.Kill(); }).Append(Move(t, 5.0f, 0.25f));
    s.OnComplete([&] { log.push_back("complete"); });
    // One frame long enough for the whole half-second sequence. The kill at 0.25 must stop the
    // rest of that same step, or the second move would carry x on to 5.
    Frame(1.0f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(KillTest, LinkedTweenDiesWithItsObject) {
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    float value = 0.0f;
    // A value tween writes through a lambda and has no target object of its own, so the link is
    // what ties its life to the owner.
    Tween tween = tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLink(owner)
                      .OnComplete([&] { log.push_back("complete"); });
    Frame();
    engine::Object::Destroy(&owner);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(KillTest, TweenOfADestroyedTransformDiesAndNeverTouchesIt) {
    Transform& t = MakeObject();
    Tween tween = Move(t, 4.0f).OnComplete([&] { log.push_back("complete"); });
    Frame();
    engine::Object::Destroy(&t.gameObject());
    Frames(4);  // the object's memory is freed at the end of the first of these frames
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(KillTest, PartOfADestroyedObjectDropsOutOfItsSequence) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    // Losing one part must not end the sequence: the other part still reaches its target after
    // four quarters, and the sequence completes as usual.
    Sequence s = tw::CreateSequence();
    s.Append(Move(a, 1.0f)).Join(Move(b, 1.0f));
    s.OnComplete([&] { log.push_back("complete"); });
    Frame();
    engine::Object::Destroy(&a.gameObject());
    Frames(3);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(KillTest, KillTweensOfKillsEveryTweenOfThatTargetOnly) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    Tween move = Move(a, 4.0f);
    Tween scale = tw::ScaleTo(a, 2.0f, 1.0f);
    Tween other = Move(b, 4.0f);
    Sequence s = tw::CreateSequence();
    s.Append(tw::LocalMoveTo(a, {0, 9, 0}, 1.0f)).Join(tw::ScaleTo(b, 3.0f, 1.0f).SetEase(Ease::Linear));
    Frame();
    EXPECT_TRUE(Manager().IsTweening(&a));
    EXPECT_EQ(tw::KillTweensOf(&a), 3);  // two free ones and the sequence's part
    EXPECT_FALSE(Manager().IsTweening(&a));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(s.IsActive());
    // The sequence itself survives with b's scale as its remaining part. Three more frames bring
    // it to one second, while a must stay at this position.
    const glm::vec3 frozen = a.localPosition();
    Frames(3);
    EXPECT_EQ(a.localPosition(), frozen);
    EXPECT_FLOAT_EQ(b.localScale().x, 3.0f);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(KillTest, KillTweensOfFindsAColourTargetThroughAnyOfItsBases) {
    auto& image = engine::GameObject::Create("Image").AddComponent<FakeImage>();
    // An object with several base classes can have a different address for each base. The tween is
    // made through the IColored reference but looked up by the FakeImage pointer, and both must
    // lead to the same target.
    engine::IColored& asColored = image;
    Tween fade = tw::FadeTo(asColored, 0.0f, 1.0f).OnComplete([&] { log.push_back("complete"); });
    EXPECT_EQ(tw::KillTweensOf(&image, true), 1);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(KillTest, ColourTweenOfADestroyedComponentDies) {
    // The counter lives outside the image, so it can still be read once the component has been
    // freed.
    int writes = 0;
    auto& image = engine::GameObject::Create("Image").AddComponent<FakeImage>();
    image.writes = &writes;
    Tween fade = tw::FadeTo(image, 0.0f, 1.0f);
    Frame();
    EXPECT_EQ(writes, 1);
    engine::Object::Destroy(&image);
    Frames(2);  // freed at the end of the first of these frames
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(writes, 1);
}

TEST_F(KillTest, KillAllEndsEveryFreeTween) {
    Transform& t = MakeObject();
    Move(t, 1.0f);
    tw::ScaleTo(t, 2.0f, 1.0f);
    // The move inside the sequence is not counted separately: two free tweens and one sequence
    // make 3. The handles are dropped at once, which does not end the tweens.
    tw::CreateSequence().Append(Move(t, 3.0f));
    EXPECT_EQ(Manager().ActiveCount(), 3);
    EXPECT_EQ(Manager().KillAll(), 3);
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(KillTest, EmptyHandleIsHarmless) {
    Tween empty;
    empty.Kill(true);
    // Setters on an empty handle do nothing, yet still return something that can be chained.
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {});
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty);
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(tw::KillTweensOf<Transform>(nullptr), 0);
}

TEST_F(KillTest, PausedTweenWaitsUntilPlayed) {
    Transform& t = MakeObject();
    Tween tween = Move(t, 4.0f);
    tween.Pause();
    // Paused frames do not count towards the tween's time: after Play a single frame gives x = 1,
    // not 3.
    Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frame();
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(KillTest, TweenMadeInACallbackFirstMovesOnTheNextFrame) {
    // Starts at -1, a value outside the tween's range of 0 to 1, so an early write of even the
    // start value would be noticed.
    float second = -1.0f;
    tw::ValueTo(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([&] {
        tw::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    Frame();
    EXPECT_FLOAT_EQ(second, -1.0f);
    Frame();
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(KillTest, HandlesOutlivingTheWorldReadAsEnded) {
    Tween kept;
    bool completed = false;
    {
        engine::World inner;  // becomes the current world for this block
        // Both callbacks set the same flag, because tearing down the world must run neither
        // completion nor kill callbacks. The handle is declared outside the block so that it
        // outlives the world.
        kept = tw::ValueTo(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { completed = true; }).OnKill([&] {
            completed = true;
        });
        // A cycle through the tween's own handle is broken when it ends.
        kept.OnUpdate([kept] {});
        tw::CreateSequence().Append(
            tw::ValueTo(0.0f, 1.0f, 1.0f, [](float) {}).OnKill([&] { completed = true; }));
        inner.Step(0.25f);
    }
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(completed);
    kept.Kill(true);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tween_tests
