/*
 * Runs feedback players inside a stepped world and checks the values they write to a canvas group,
 * a transform and an image. A fixture builds the player and its feedbacks, and a test then calls
 * Play, advances the clock with Step or StepSeconds and reads the targets back. Play writes the
 * start values at once, later steps move them along, and the run is over when its longest feedback
 * is. Stop, Restore, deactivation, disabling and looping are checked against that same course.
 */
#include "engine/ui/FeedbackPlayer.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/EventFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFillFeedback.h"
#include "engine/ui/ScaleFeedback.h"
#include "support/WorldFixture.h"

namespace {

using engine::ui::CanvasGroup;
using engine::ui::CanvasGroupFeedback;
using engine::ui::FeedbackPlayer;
using engine::ui::ScaleFeedback;

class FeedbackPlayerTest : public testing_support::WorldFixture {
protected:
    // The player takes ownership of the feedbacks through the unique_ptr, and Add returns a
    // reference to the one it took. The fixture's raw pointers therefore stay usable only as long
    // as the player keeps them. The fade is left at its own remap ends, which the tests read as 0
    // and 1.
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("Feedbacks");
        group = &object.AddComponent<CanvasGroup>();
        target = &object.CreateChild("Target").transform();
        player = &object.AddComponent<FeedbackPlayer>();
        fade = &player->Add(std::make_unique<CanvasGroupFeedback>(group));
        fade->duration = 0.5f;
        scale = &player->Add(std::make_unique<ScaleFeedback>(target));
        scale->delay = 0.25f;
        scale->duration = 0.5f;
        scale->RemapZero = 1.0f;
        scale->RemapOne = 2.0f;
        Step();  // the components start
    }

    CanvasGroup* group = nullptr;
    engine::Transform* target = nullptr;
    FeedbackPlayer* player = nullptr;
    CanvasGroupFeedback* fade = nullptr;
    ScaleFeedback* scale = nullptr;
};

TEST_F(FeedbackPlayerTest, PlayRunsEveryFeedbackAfterItsDelayAndEndsWithTheLongest) {
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);  // written at the start
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);

    // Half of the fade's 0.5 s gives alpha 0.5, while the scale has only used up its 0.25 s delay.
    StepSeconds(0.25f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(target->localScale().x, 1.0f, 0.04f);  // its delay is just over
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The scale is 0.25 s into its 0.5 s, so it stands halfway between 1 and 2.
    EXPECT_NEAR(target->localScale().x, 1.5f, 0.04f);
    EXPECT_TRUE(player->IsPlaying());
    // One step more than the remaining 0.25 s, so that the run has passed its end even if the
    // steps add up to a hair less.
    StepSeconds(0.25f + kDt);
    EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    EXPECT_FALSE(player->IsPlaying());
    // The longest feedback counts with its delay: 0.25 + 0.5 for the scale beats 0.5 for the fade.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.75f);
}

TEST_F(FeedbackPlayerTest, TheRemapEndsAndTheCurveShapeTheValue) {
    fade->RemapZero = 1.0f;  // a fade out
    fade->RemapOne = 0.0f;
    fade->curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    player->Play();
    Step();
    // The curve's value picks the point between the remap ends: 1 + (0 - 1) x 0.25 = 0.75. A
    // constant curve makes the result independent of how far the step went.
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
}

TEST_F(FeedbackPlayerTest, GameTimeFeedbacksStandStillWhileTheGameIsPausedRealTimeOnesGoOn) {
    scale->realTime = true;
    engine::Time::SetTimeScale(0.0f);
    player->Play();
    // One real second covers the scale's delay and duration, 0.75 s, but adds nothing to the
    // fade's clock. The fade keeps the 0 that Play wrote, and as it is unfinished the player still
    // counts as playing.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    EXPECT_TRUE(player->IsPlaying());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.5f + kDt);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, InitializationWritesTheStartValuesAndRestorePutsBackWhatWasThereBefore) {
    group->SetAlpha(0.4f);
    target->SetLocalScale(glm::vec3(3.0f));
    // The start values are written even for the scale, whose delay has not begun to run.
    player->Initialization();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    EXPECT_FALSE(player->IsPlaying());

    // The alpha is 0 when Play is called here, yet Restore later gives 0.4. The values remembered
    // by Initialization must therefore not be replaced by a following Play.
    player->Play();
    StepSeconds(0.3f);
    player->Stop();
    const float stoppedAt = group->alpha();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), stoppedAt);
    EXPECT_FALSE(player->IsPlaying());

    player->Restore();
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(target->localScale().x, 3.0f);
}

TEST_F(FeedbackPlayerTest, APlayerThatCannotRunEndsAtOnceSoAWaitForItEnds) {
    struct Case {
        const char* name;
        bool deactivateBeforePlay;
    };
    for (const Case& c : {Case{"inactive when played", true}, Case{"deactivated while playing", false}}) {
        SCOPED_TRACE(c.name);
        player->gameObject().SetActive(true);
        // Neither 0.5 nor the 0 written by Play equals the expected end, so an alpha of 1 left
        // over from the first case cannot pass for a jump to the end.
        group->SetAlpha(0.5f);
        if (c.deactivateBeforePlay) {
            player->gameObject().SetActive(false);
            player->Play();
        } else {
            player->Play();
            Step();
            player->gameObject().SetActive(false);
        }
        // Both ways lead to the end values at once, without a further step, so code that waits for
        // IsPlaying to turn false is not left hanging.
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    }
}

TEST_F(FeedbackPlayerTest, ADestroyedTargetIsSkipped) {
    engine::Object::Destroy(&target->gameObject());
    // The destruction gets a step to complete before Play; the fade must then still run to its end
    // beside the feedback that lost its target.
    Step();
    player->Play();
    StepSeconds(1.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace

namespace {

using engine::ui::EventFeedback;
using engine::ui::ImageFillFeedback;

// A player with an image fill (0.2 to 1 over 0.5 s) and an event at 0.3 s that counts its calls.
class FeedbackAdditionsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("Feedbacks");
        image = &object.CreateChild("Track").AddComponent<engine::ui::Image>();
        // 0.7 differs from both remap ends, so a restored value can be told from a played one.
        image->SetFillAmount(0.7f);
        player = &object.AddComponent<FeedbackPlayer>();
        fill = &player->Add(std::make_unique<ImageFillFeedback>(image));
        fill->duration = 0.5f;
        fill->RemapZero = 0.2f;
        fill->RemapOne = 1.0f;
        // The callback captures the fixture and counts in its member, so it must not be called
        // once the fixture is gone.
        event = &player->Add(std::make_unique<EventFeedback>([this] { ++calls; }));
        event->delay = 0.3f;
        Step();
    }

    engine::ui::Image* image = nullptr;
    FeedbackPlayer* player = nullptr;
    ImageFillFeedback* fill = nullptr;
    EventFeedback* event = nullptr;
    int calls = 0;
};

TEST_F(FeedbackAdditionsTest, AnImageFillFollowsTheCurveAndRestoresItsStart) {
    player->Play();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    StepSeconds(0.25f);
    // Half of 0.5 s: 0.2 + 0.8 x 0.5 = 0.6.
    EXPECT_NEAR(image->fillAmount(), 0.6f, 0.03f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // Initialization was not called here, so Play itself has to remember the 0.7 before it writes
    // 0.2.
    player->Restore();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.7f);
}

TEST_F(FeedbackAdditionsTest, AnEventIsCalledOncePerRunWhenItsDelayHasPassed) {
    player->Play();
    // The steps stop at 0.28 s and then at 0.33 s, on either side of the 0.3 s delay. The last one
    // goes beyond the end of the run to show that the call is not repeated.
    StepSeconds(0.28f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(calls, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player->IsPlaying());

    // No delay: called by Play itself.
    event->delay = 0.0f;
    player->Play();
    EXPECT_EQ(calls, 2);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, 2);

    // A player that cannot run jumps to its end and still calls what it had not; disabled mid-play too.
    event->delay = 0.3f;
    player->SetEnabled(false);
    player->Play();
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    player->SetEnabled(true);
    player->Play();
    // 0.1 s is short of the 0.3 s delay, so the fourth call can only come from disabling the
    // player.
    StepSeconds(0.1f);
    player->SetEnabled(false);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackAdditionsTest, LoopsRunTheirCountOrUntilStopped) {
    player->SetLoopCount(3);
    player->Play();
    // A run lasts 0.5 s, the length of the fill, and the event at 0.3 s fits into it, which gives
    // one call per loop.
    StepSeconds(0.5f * 3 + 0.1f);
    EXPECT_EQ(player->CompletedLoops(), 3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    player->SetLoopCount(FeedbackPlayer::kLoopForever);
    player->Play();
    StepSeconds(0.5f * 10 + 0.2f);
    EXPECT_TRUE(player->IsPlaying());
    // 5.2 s hold ten runs of 0.5 s, but runs that end on whole steps may each take slightly
    // longer, so nine are enough.
    EXPECT_GE(player->CompletedLoops(), 9);
    EXPECT_LT(image->fillAmount(), 1.0f);  // a new run under way
    player->Stop();
    StepSeconds(0.5f);
    EXPECT_FALSE(player->IsPlaying());

    // Zero and -2 are refused with an exception; a run without end is asked for through
    // kLoopForever.
    EXPECT_THROW(player->SetLoopCount(0), std::invalid_argument);
    EXPECT_THROW(player->SetLoopCount(-2), std::invalid_argument);
}

}  // namespace
