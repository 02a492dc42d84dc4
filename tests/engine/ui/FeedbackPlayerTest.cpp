#include "engine/ui/FeedbackPlayer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/ScaleFeedback.h"
#include "support/WorldFixture.h"

namespace {

using engine::ui::CanvasGroup;
using engine::ui::CanvasGroupFeedback;
using engine::ui::FeedbackPlayer;
using engine::ui::ScaleFeedback;

class FeedbackPlayerTest : public testing_support::WorldFixture {
protected:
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

    StepSeconds(0.25f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(target->localScale().x, 1.0f, 0.04f);  // its delay is just over
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(target->localScale().x, 1.5f, 0.04f);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.25f + kDt);
    EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.75f);
}

TEST_F(FeedbackPlayerTest, TheRemapEndsAndTheCurveShapeTheValue) {
    fade->RemapZero = 1.0f;  // a fade out
    fade->RemapOne = 0.0f;
    fade->curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    player->Play();
    Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
}

TEST_F(FeedbackPlayerTest, GameTimeFeedbacksStandStillWhileTheGameIsPausedRealTimeOnesGoOn) {
    scale->realTime = true;
    engine::Time::SetTimeScale(0.0f);
    player->Play();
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
    player->Initialization();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    EXPECT_FALSE(player->IsPlaying());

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
        group->SetAlpha(0.5f);
        if (c.deactivateBeforePlay) {
            player->gameObject().SetActive(false);
            player->Play();
        } else {
            player->Play();
            Step();
            player->gameObject().SetActive(false);
        }
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    }
}

TEST_F(FeedbackPlayerTest, ADestroyedTargetIsSkipped) {
    engine::Object::Destroy(&target->gameObject());
    Step();
    player->Play();
    StepSeconds(1.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
