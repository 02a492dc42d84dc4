#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"
#include "game/ResultOwnerSystem/Cube/CubeAsset.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "game/Templates/DieHolderTemplateBuilder.h"
#include "tests/game/board/BoardFixture.h"

namespace board_test {
namespace {

using ResultOwnerSystem::Border;
using ResultOwnerSystem::Cube;
using ResultOwnerSystem::CubeAsset;
using ResultOwnerSystem::SideBorder;
using ResultOwnerSystem::Timer;

class TimerTest : public testing_support::WorldFixture {};

// Steps of 0.25 s make the countdown exact: 0.5 -> 0.25 -> 0 on the next two frames.
TEST_F(TimerTest, RunsOutOnTheFrameAfterTheSecondsLeftReachZero) {
    Timer timer(0.5f);
    int ended = 0;
    std::vector<float> estimates;
    timer.TimeEnded().Add([&ended] { ++ended; });
    timer.EstimateChanged().Add([&estimates](float left) { estimates.push_back(left); });
    world().Step(0.25f);
    timer.Restart();
    timer.StartTimer();
    timer.Activate();  // the first pass runs at once, with the last frame's time
    EXPECT_FLOAT_EQ(timer.CurrentCooldown(), 0.25f);
    world().Step(0.25f);
    EXPECT_FLOAT_EQ(timer.CurrentCooldown(), 0.0f);
    EXPECT_EQ(ended, 0);
    world().Step(0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer.IsWorked());
    // Stopped, it still reports every frame and never ends again.
    world().StepFrames(3, 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_GE(estimates.size(), 6u);

    timer.Deactivate();
    world().Step(0.25f);
    const std::size_t reported = estimates.size();
    world().StepFrames(3, 0.25f);
    EXPECT_EQ(estimates.size(), reported) << "the task ended with the first inactive frame";
}

TEST_F(TimerTest, ANewIntervalCountsFromTheNextRestart) {
    Timer timer(2.0f);
    timer.Restart();
    timer.SetCooldown(4.0f);
    EXPECT_FLOAT_EQ(timer.CurrentCooldown(), 2.0f);
    timer.Restart();
    EXPECT_FLOAT_EQ(timer.CurrentCooldown(), 4.0f);
}

TEST_F(TimerTest, CancelAndTheTimersEndFinishTheCountdownInsideTheCall) {
    auto& scheduler = engine::async::TaskScheduler::Current();
    Timer cancelled(1.0f);
    cancelled.Activate();
    auto ending = std::make_unique<Timer>(1.0f);
    ending->Activate();
    world().Step(0.25f);
    EXPECT_TRUE(cancelled.IsCounting());
    EXPECT_EQ(scheduler.PendingWaitCount(), 2u);
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsCounting());
    EXPECT_EQ(scheduler.PendingWaitCount(), 1u);
    ending.reset();  // its holder went away mid-countdown
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
    world().Step(0.25f);
    // Cancelled for good: activating it again starts no countdown.
    cancelled.Activate();
    EXPECT_FALSE(cancelled.IsCounting());
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

// A die made from the holder template, on its own, with a tuning the test may change before it is made.
class DieTest : public testing_support::WorldFixture {
protected:
    DieTest() { PoolManager::ClearPool(); }
    ~DieTest() override { PoolManager::ClearPool(); }

    Cube& MakeDie(const glm::vec3& modelEuler = glm::vec3(0.0f)) {
        DieHolderTemplateBuilder::Options options;
        options.asset = asset;
        auto& owner = engine::Instantiate(DieHolderTemplateBuilder::Build(options));
        Cube& cube = *owner.GetCube();
        cube.Model()->SetLocalEulerAngles(modelEuler);
        cube.Init(nullptr, nullptr, nullptr, 1);
        return cube;
    }

    std::shared_ptr<CubeAsset> asset =
        std::make_shared<CubeAsset>(*DieHolderTemplateBuilder::DefaultCubeAsset());
};

TEST_F(DieTest, FacesAreLabelledFromTheirDirectionAtCreation) {
    Cube& cube = MakeDie();
    const SideBorder expected[] = {SideBorder::Bottom, SideBorder::Top,  SideBorder::Left,
                                   SideBorder::Right,  SideBorder::Back, SideBorder::Front};
    ASSERT_EQ(cube.Borders().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cube.Borders()[i]->GetSideBorder(), expected[i]) << "face " << i;
    }
}

TEST_F(DieTest, TheFaceThatPointsUpAtCreationIsLabelledBottom) {
    // Turned a quarter about z, face 2 (+x) points up.
    Cube& cube = MakeDie(glm::vec3(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(cube.Borders()[2]->GetSideBorder(), SideBorder::Bottom);
    EXPECT_EQ(cube.Borders()[0]->GetSideBorder(), SideBorder::Right);
}

TEST_F(DieTest, EachTableEntryIsEquallyLikelySoALabelListedTwiceHasTwiceTheChance) {
    asset->AngleRotateSide = {{{}, SideBorder::Top},  {{}, SideBorder::Top},   {{}, SideBorder::Bottom},
                              {{}, SideBorder::Left}, {{}, SideBorder::Right}, {{}, SideBorder::Front},
                              {{}, SideBorder::Back}};
    Cube& cube = MakeDie();
    std::map<SideBorder, int> counts;
    constexpr int kDraws = 7000;
    for (int i = 0; i < kDraws; ++i) {
        cube.GetRandomResult();
        ++counts[cube.CurrentBorder()->GetSideBorder()];
    }
    EXPECT_NEAR(counts[SideBorder::Top], 2000, 150);
    for (SideBorder side :
         {SideBorder::Bottom, SideBorder::Left, SideBorder::Right, SideBorder::Front, SideBorder::Back}) {
        EXPECT_NEAR(counts[side], 1000, 120) << static_cast<int>(side);
    }
    // The current face is the first face with the drawn label.
    EXPECT_EQ(cube.Borders()[1]->GetSideBorder(), SideBorder::Top);
}

TEST_F(DieTest, ALabelNoFaceCarriesGivesAnEmptyResultAndKeepsTheCurrentFace) {
    // Turned an eighth about y, the four side faces point along no axis and keep their first label (Top).
    asset->AngleRotateSide = {{{}, SideBorder::Left}};
    Cube& cube = MakeDie(glm::vec3(0.0f, 45.0f, 0.0f));
    const auto result = cube.GetRandomResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->HasUnit());
    EXPECT_EQ(result->Count(), 0);
    EXPECT_EQ(cube.CurrentBorder(), nullptr);
}

TEST_F(DieTest, TheLandingFeedbackComesAtTheEndOfTheJumpBeforeTheBounce) {
    asset->MoveOffsetY = 1.0f;
    asset->DurationMoveYUp = 0.5f;
    asset->DurationRotate = 0.5f;
    asset->DurationBounceEffect = 0.25f;
    Cube& cube = MakeDie();
    cube.GetRandomResult();
    int ended = 0;
    cube.JumpAnimationEnded().Add([&ended] { ++ended; });
    cube.PlayJumpAnimation();
    EXPECT_FALSE(cube.IsGrounded());
    StepSeconds(0.45f);
    EXPECT_EQ(cube.Animator()->GroundContactCount(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(cube.Animator()->GroundContactCount(), 1);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(cube.IsGrounded());
    // The model turned to the thrown face's rotation.
    const glm::vec3 target = cube.CurrentBorder()->TargetRotate();
    const glm::quat expected = engine::Transform::Euler(target);
    EXPECT_LT(engine::Transform::Angle(cube.Model()->localRotation(), expected), 0.5f);
}

TEST_F(DieTest, AnInterruptedThrowRaisesNothing) {
    asset->DurationMoveYUp = 0.5f;
    asset->DurationRotate = 0.5f;
    Cube& cube = MakeDie();
    cube.GetRandomResult();
    int ended = 0;
    cube.JumpAnimationEnded().Add([&ended] { ++ended; });
    cube.PlayJumpAnimation();
    StepSeconds(0.2f);
    cube.PlayIdleAnimation();  // not grounded: nothing
    cube.Upgrade();            // the face-upgrade effect grounds the die and starts the idle pulse
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(cube.IsGrounded());
}

// The idle pulse is only drawn: with the render system off the grounded die rests at its scale and the
// throw it interrupts still ends there, so nothing of it lands later.
class DieIdleTest : public DieTest, public testing::WithParamInterface<bool> {};

TEST_P(DieIdleTest, TheIdlePulseRunsOnlyWhileDrawnAndEndsTheThrowEitherWay) {
    const bool drawn = GetParam();
    world().Extension<engine::render::RenderSystem>().SetEnabled(drawn);
    asset->DurationMoveYUp = 0.5f;
    Cube& cube = MakeDie();
    cube.GetRandomResult();
    cube.PlayJumpAnimation();
    StepSeconds(0.2f);
    cube.Upgrade();  // grounds the die and starts the idle pulse, ending the throw
    StepSeconds(0.25f);
    const glm::vec3 scale = cube.Model()->localScale();
    const glm::vec3 rest = cube.Animator()->DefaultScale();
    EXPECT_EQ(scale == rest, !drawn) << scale.x << " against " << rest.x;
    EXPECT_EQ(cube.Animator()->CurrentSequence().IsActive(), drawn);
    StepSeconds(1.0f);
    EXPECT_EQ(cube.Animator()->GroundContactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drawing, DieIdleTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Drawn" : "NotDrawn";
                         });

}  // namespace
}  // namespace board_test
