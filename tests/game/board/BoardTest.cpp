/*
 * Plays rounds on the fixture's board and checks which spots and holders are in use at each
 * moment. A die goes through SpawnOwner, which makes or reuses its holder, then TryDiceRequest,
 * which sends it to a spot, then a drop of one second, then countdown and throw in turn.
 * RoundEnded on the bus starts the slide that returns the holder to the pool, and
 * RoundRequestRestart frees the spots. The waits are chosen to fall just before or after these
 * moments, so a changed duration moves the checks too.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"
#include "game/ResultOwnerSystem/Cube/CubeAsset.h"
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"
#include "game/Templates/DieHolderTemplateBuilder.h"
#include "tests/game/board/BoardFixture.h"

namespace board_test {
namespace {

using BoardTest = BoardFixture;

// GetFreeSpot only picks: a spot stays on offer until its IsFree is cleared, and both halves of
// the test rely on that.
TEST_F(BoardTest, PreferredSpotsComeFirstEachEquallyLikelyThenTheOthersThenNone) {
    const std::vector<DiceBoardSpot*> preferred = PreferredSpots();
    ASSERT_EQ(preferred.size(), 3u);
    ASSERT_EQ(board->Spots().size(), 5u);

    // No spot is taken here, so each preferred spot should get a third of the 3000 picks. The
    // standard deviation of such a count is about 26 (the root of 3000 * 1/3 * 2/3), so a
    // tolerance of 100 is nearly four of them.
    std::map<DiceBoardSpot*, int> picks;
    for (int i = 0; i < 3000; ++i) {
        ++picks[board->GetFreeSpot()];
    }
    // A null pick, or one of the other two spots, would add a fourth key.
    ASSERT_EQ(picks.size(), 3u);
    for (DiceBoardSpot* spot : preferred) {
        EXPECT_NEAR(picks[spot], 1000, 100);
    }

    // Taking spots as dice do: the preferred three, then the other two, then none.
    std::set<DiceBoardSpot*> taken;
    for (int die = 0; die < 5; ++die) {
        DiceBoardSpot* spot = board->GetFreeSpot();
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->BetterForStart, die < 3) << "die " << die;
        spot->IsFree = false;
        taken.insert(spot);
    }
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_EQ(board->GetFreeSpot(), nullptr);
}

TEST_F(BoardTest, ADieLandsOneSecondAfterItsRequestAndThrowsAFullIntervalLater) {
    ResultOwner& owner = Bring(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "RoundUpgradeWait"), 1);
    EXPECT_EQ(board->OwnerCountForBattle(), 1);
    EXPECT_FALSE(owner.Opened());

    StepSeconds(0.9f);
    EXPECT_FALSE(owner.Opened());
    StepSeconds(0.2f);
    ASSERT_TRUE(owner.Opened());
    // The spot was drawn at random, so it is found by the holder recorded on it.
    const DiceBoardSpot* spot = nullptr;
    for (DiceBoardSpot* candidate : board->Spots()) {
        if (candidate->ResultOwner() == &owner) {
            spot = candidate;
        }
    }
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->BetterForStart);
    EXPECT_FALSE(spot->IsFree);
    EXPECT_NEAR(glm::distance(owner.transform().position(), spot->BoardSpot->position()), 0.0f, 1e-4f);

    // The indicator counts down from the full interval, with one decimal.
    StepSeconds(2.0f);
    // Landed at 1.0 s and read at 3.1 s, the die has counted for about 2.1 s: some 2.9 s are left
    // and the fill is 1 - 2.9 / 5 = 0.42.
    const auto* indicator = owner.IndicatorViewer();
    const float left = owner.GetTimer()->CurrentCooldown();
    EXPECT_NEAR(left, kTemplateCooldown - 2.1f, 0.1f);
    EXPECT_NEAR(indicator->FillAmount(), 1.0f - left / kTemplateCooldown, 1e-5f);
    EXPECT_EQ(indicator->CooldownText().find('.'), indicator->CooldownText().size() - 2);

    int throws = 0;
    owner.GetCube()->JumpAnimationEnded().Add([&throws] { ++throws; });
    // This brings the countdown to 2.1 + 2.8 = 4.9 s, just short of its 5 s. The second after it
    // leaves room for the run-out and the whole throw, since the event counted comes at the
    // throw's end, but not for another interval.
    StepSeconds(kTemplateCooldown - 2.2f);
    EXPECT_EQ(throws, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(throws, 1);
}

TEST_F(BoardTest, TheGapBetweenThrowsIsTheIntervalPlusTheThrow) {
    ResultOwner& owner = Bring(1);
    std::vector<float> throwStarts;
    owner.GetTimer()->TimeEnded().Add([&throwStarts] { throwStarts.push_back(engine::Time::time()); });
    StepSeconds(20.0f);
    ASSERT_GE(throwStarts.size(), 3u);
    const auto& asset = owner.GetCube()->GetCubeAsset();
    // The lift and the turn run side by side, so the longer one counts, and the bounce adds its
    // duration twice: 0.5 s for both and a bounce of 0.25 s would make 1 s.
    const float throwDuration =
        std::max(asset.DurationMoveYUp, asset.DurationRotate) + 2.0f * asset.DurationBounceEffect;
    for (std::size_t i = 1; i < throwStarts.size(); ++i) {
        // Each hand-over (the countdown's own frame and the end of the throw) may cost a frame.
        EXPECT_NEAR(throwStarts[i] - throwStarts[i - 1], kTemplateCooldown + throwDuration, 3.0f * kDt);
        EXPECT_GE(throwStarts[i] - throwStarts[i - 1], kTemplateCooldown + throwDuration - 1e-3f);
    }
}

TEST_F(BoardTest, AtRoundEndDiceSlideToTheirOwnLowPointAndOnlyThenFreeTheirSpots) {
    ResultOwner& owner = Bring(1);
    StepSeconds(1.5f);
    DiceBoardSpot* spot = nullptr;
    for (DiceBoardSpot* candidate : board->Spots()) {
        if (candidate->ResultOwner() == &owner) {
            spot = candidate;
        }
    }
    ASSERT_NE(spot, nullptr);
    // Ratios other than 1 make their reset on the way to the pool visible below.
    owner.SetBonusDamage(1.5f);
    owner.SetRatioHealth(2.0f);

    // The die leaves the battle count and its timer stops within the dispatch, but the spot stays
    // taken until the slide's 3 s are over, hence the checks at 2.8 s and 3.2 s.
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    EXPECT_EQ(board->OwnerCountForBattle(), 0);
    EXPECT_FALSE(owner.GetTimer()->IsActive());
    StepSeconds(2.8f);
    EXPECT_FALSE(spot->IsFree);
    EXPECT_TRUE(owner.gameObject().activeSelf());
    StepSeconds(0.4f);
    EXPECT_TRUE(spot->IsFree);
    EXPECT_EQ(spot->ResultOwner(), nullptr);
    EXPECT_FALSE(owner.Opened());
    EXPECT_FALSE(owner.gameObject().activeSelf()) << "back in the pool";
    EXPECT_FLOAT_EQ(owner.RatioDamage(), 1.0f);
    EXPECT_FLOAT_EQ(owner.RatioHealth(), 1.0f);

    // The next round brings the same holder back, without making another.
    board->SpawnOwner(1);
    EXPECT_EQ(board->GetResultOwners().size(), 1u);
    EXPECT_EQ(board->GetOwner(1), &owner);
    EXPECT_TRUE(owner.gameObject().activeSelf());
    // A holder counts for the battle from SpawnOwner on, before it has asked for a spot.
    EXPECT_EQ(board->OwnerCountForBattle(), 1);
    board->TryDiceRequest(1);
    StepSeconds(1.1f);
    EXPECT_TRUE(owner.Opened());
}

// Rounds one second apart: each round's dice come while the last round's are still sliding off (3 s), two of
// them the very dice that are sliding, and every die may land on a spot that a sliding die has just left.
TEST_F(BoardTest, RoundsOneSecondApartKeepEverySpotAccountedFor) {
    // The seated holders must be exactly this round's dice, so a die still sliding from the round
    // before may not be recorded on any spot.
    const auto expectBoardHolds = [this](const std::vector<int>& dice, int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::set<ResultOwner*> seated;
        for (DiceBoardSpot* spot : board->Spots()) {
            ResultOwner* owner = spot->ResultOwner();
            EXPECT_EQ(spot->IsFree, owner == nullptr);
            if (owner == nullptr) {
                continue;
            }
            EXPECT_TRUE(seated.insert(owner).second) << "a die recorded on two spots";
            EXPECT_TRUE(owner->Opened());
            EXPECT_TRUE(owner->gameObject().activeSelf());
            EXPECT_NEAR(glm::distance(owner->transform().position(), spot->BoardSpot->position()), 0.0f,
                        1e-4f);
        }
        std::set<ResultOwner*> expected;
        for (const int id : dice) {
            expected.insert(board->GetOwner(id));
        }
        EXPECT_EQ(seated, expected);
        EXPECT_EQ(board->OwnerCountForBattle(), static_cast<int>(dice.size()));
    };

    std::set<int> broughtIn;
    for (int round = 0; round < 10; ++round) {
        // Round 0 brings dice 1, 2 and 3, round 1 brings 2, 3 and 4, and round 3 wraps to 4, 5 and
        // 1.
        const std::vector<int> dice = {round % 5 + 1, (round + 1) % 5 + 1, (round + 2) % 5 + 1};
        for (const int id : dice) {
            Bring(id);
            broughtIn.insert(id);
        }
        // The old slides have 2 s left when the new dice come, so this check at 1.5 s falls inside
        // them and the next, at 2.5 s, after them. A slide that still freed its old spot at its
        // end would unseat the die that took it meanwhile.
        StepSeconds(1.5f);
        expectBoardHolds(dice, round);
        StepSeconds(1.0f);  // the slides of the round before have ended
        expectBoardHolds(dice, round);
        bus.DispatchEvent(GameEvent::RoundEnded, true);
        StepSeconds(1.0f);
        bus.DispatchEvent(GameEvent::RoundRequestRestart);
    }

    // One holder per die ever made; once the last slides are over every spot is free and every holder pooled.
    EXPECT_EQ(world().Scenes().FindObjectsOfType<ResultOwner>(true).size(), broughtIn.size());
    EXPECT_EQ(board->GetResultOwners().size(), broughtIn.size());
    StepSeconds(3.0f);
    for (DiceBoardSpot* spot : board->Spots()) {
        EXPECT_TRUE(spot->IsFree);
        EXPECT_EQ(spot->ResultOwner(), nullptr);
    }
    for (ResultOwner* owner : board->GetResultOwners()) {
        EXPECT_FALSE(owner->gameObject().activeSelf());
        EXPECT_FALSE(owner->Opened());
    }
}

// A die brought back while it slides off is taken off at once and reused: it drops from the top again,
// on one spot only, and the end of the abandoned slide does not send it back to the pool.
TEST_F(BoardTest, ADieBroughtBackWhileSlidingOffDropsAgainAndStays) {
    ResultOwner& owner = Bring(1);
    StepSeconds(1.5f);
    owner.SetBonusDamage(2.0f);
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    StepSeconds(1.0f);
    bus.DispatchEvent(GameEvent::RoundRequestRestart);

    EXPECT_EQ(&Bring(1), &owner);
    EXPECT_FLOAT_EQ(owner.RatioDamage(), 1.0f) << "it passed through the pool";
    StepSeconds(1.1f);
    ASSERT_TRUE(owner.Opened());
    // The abandoned slide had 2 s left when the die came back; 1.1 + 3.0 = 4.1 s go well past its
    // end.
    StepSeconds(3.0f);
    EXPECT_TRUE(owner.gameObject().activeSelf());
    EXPECT_TRUE(owner.Opened());
    int spots = 0;
    for (DiceBoardSpot* spot : board->Spots()) {
        spots += spot->ResultOwner() == &owner ? 1 : 0;
    }
    EXPECT_EQ(spots, 1);
}

TEST_F(BoardTest, ARequestWithNoFreeSpotIsRefusedAndTheHolderGoesBackToThePool) {
    // The spots are marked taken by hand and hold no die, so IsFree alone decides the refusal.
    for (DiceBoardSpot* spot : board->Spots()) {
        spot->IsFree = false;
    }
    board->SpawnOwner(2);
    ResultOwner* owner = board->GetOwner(2);
    ASSERT_NE(owner, nullptr);
    board->TryDiceRequest(2);
    EXPECT_FALSE(owner->gameObject().activeSelf());
    EXPECT_EQ(std::count(log.begin(), log.end(), "RoundUpgradeWait"), 0);
    // Waiting past the one-second drop shows that the refused request left no landing pending.
    StepSeconds(2.0f);
    EXPECT_FALSE(owner->Opened());

    // A restart request frees every spot.
    bus.DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_NE(board->GetFreeSpot(), nullptr);
}

// Die 42 is not in the balance; die 3 is, but was never spawned and so has no holder.
TEST_F(BoardTest, UnknownDiceAndMissingHoldersDoNothing) {
    board->SpawnOwner(42);
    board->TryDiceRequest(42);
    board->TryDiceRequest(3);
    EXPECT_TRUE(board->GetResultOwners().empty());
    EXPECT_EQ(board->OwnerCountForBattle(), 0);
    EXPECT_EQ(board->GetSpawnCount(3, 0), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardTest, APausedGameHoldsTheDropAndTheCountdown) {
    ResultOwner& owner = Bring(1);
    engine::Time::SetTimeScale(0.0f);
    // Frames go on at a time scale of 0 but add no game time, so the drop still needs its full
    // second afterwards.
    StepSeconds(5.0f);
    EXPECT_FALSE(owner.Opened());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.1f);
    ASSERT_TRUE(owner.Opened());
    const float left = owner.GetTimer()->CurrentCooldown();
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(owner.GetTimer()->CurrentCooldown(), left);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(BoardFixture, AThrowThatNamesNoFaceBeforeAnyFaceCameUpSkipsTheTurn) {
    DieHolderTemplateBuilder::Options options;
    options.diceId = 1;
    // The asset is copied so that clearing its table leaves the default one as it was.
    options.asset =
        std::make_shared<ResultOwnerSystem::CubeAsset>(*DieHolderTemplateBuilder::DefaultCubeAsset());
    options.asset->AngleRotateSide.clear();
    // The template has to be replaced before Bring, which makes the holder from it.
    board->_resultOwnerPrefabs.at(0).Template = DieHolderTemplateBuilder::Build(options);

    ResultOwner& owner = Bring(1);
    int runOuts = 0;
    owner.GetTimer()->TimeEnded().Add([&runOuts] { ++runOuts; });
    // The die lands at about 1 s and runs out at about 6 s, so 6.2 s hold one run-out and at most
    // 0.2 s of the next countdown.
    StepSeconds(1.1f + kTemplateCooldown + 0.1f);
    ASSERT_EQ(runOuts, 1);
    EXPECT_EQ(owner.GetCube()->Animator()->GroundContactCount(), 0) << "no throw";
    EXPECT_TRUE(owner.GetCube()->IsGrounded());
    EXPECT_TRUE(owner.GetTimer()->IsWorked()) << "the countdown goes on";
    EXPECT_GT(owner.GetTimer()->CurrentCooldown(), kTemplateCooldown - 0.2f);
    // With no throw in between, the second run-out follows one bare interval after the first, at
    // about 11 s of the 11.2 s played.
    StepSeconds(kTemplateCooldown);
    EXPECT_EQ(runOuts, 2);
}

}  // namespace
}  // namespace board_test
