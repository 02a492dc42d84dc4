#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/LocalAdvertisingService.h"
#include "support/WorldFixture.h"

namespace {

using engine::services::IAdvertisingService;
using engine::services::LocalAdvertisingService;

// Writes every notice as "<kind> <placement>" in the order they come.
class LocalAdvertisingServiceTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        ads.RewardedEarned().Add(
            [this](const IAdvertisingService::RewardRecord& reward, const IAdvertisingService::AdRecord& ad) {
                // Prints the placement from both records, so a reward that names another placement
                // than its advertisement would show up.
                notices.push_back("earned " + reward.placementName + " " + ad.placementName);
            });
        ads.RewardedFailed().Add([this](const IAdvertisingService::AdRecord& ad) {
            notices.push_back("failed " + ad.placementName);
        });
        ads.RewardedClosed().Add([this](const IAdvertisingService::AdRecord& ad) {
            notices.push_back("closed " + ad.placementName);
        });
        ads.InterstitialClosed().Add([this](const IAdvertisingService::AdRecord& ad) {
            notices.push_back("interstitial closed " + ad.placementName);
        });
        ads.InterstitialFailed().Add([this](const IAdvertisingService::AdRecord& ad) {
            notices.push_back("interstitial failed " + ad.placementName);
        });
    }

    LocalAdvertisingService ads;
    std::vector<std::string> notices;
};

TEST_F(LocalAdvertisingServiceTest, NothingIsAvailableUnlessSet) {
    EXPECT_FALSE(ads.IsRewardedReady());
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.SetAvailable(true);
    EXPECT_TRUE(ads.IsRewardedReady("revive_player"));
    EXPECT_TRUE(ads.IsInterstitialReady());
    // Readiness questions are recorded as well as shows: two before SetAvailable and two after,
    // which makes index 2 the first question after it. SetAvailable itself is not recorded.
    ASSERT_EQ(ads.Calls().size(), 4u);
    EXPECT_EQ(ads.Calls()[2].method, "IsRewardedReady");
    EXPECT_EQ(ads.Calls()[2].placementName, "revive_player");
}

TEST_F(LocalAdvertisingServiceTest, RewardedShowIsEarnedThenClosedOnTheNextFrame) {
    ads.SetAvailable(true);
    ads.ShowRewarded("revive_player");
    EXPECT_TRUE(notices.empty());  // never inside the call
    Step();
    EXPECT_EQ(notices,
              (std::vector<std::string>{"earned revive_player revive_player", "closed revive_player"}));
    // Further frames must not deliver the answer again.
    Step(3);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(ads.PendingCount(), 0u);
}

TEST_F(LocalAdvertisingServiceTest, ShowsWithoutAnAdvertisementFail) {
    // SetAvailable was not called, so the default of nothing available applies. The requests do
    // not throw; they fail through a notice on the next frame, in the order they were made.
    ads.ShowRewarded("take_skill");
    ads.ShowInterstitial("Pick_card_upgrade");
    Step();
    EXPECT_EQ(notices,
              (std::vector<std::string>{"failed take_skill", "interstitial failed Pick_card_upgrade"}));
}

TEST_F(LocalAdvertisingServiceTest, InterstitialCloses) {
    ads.SetAvailable(true);
    ads.ShowInterstitial("Pick_card_upgrade");
    Step();
    EXPECT_EQ(notices, std::vector<std::string>{"interstitial closed Pick_card_upgrade"});
    // Only the request is in the record; delivering its answer adds no entry.
    ASSERT_EQ(ads.Calls().size(), 1u);
    EXPECT_EQ(ads.Calls()[0].method, "ShowInterstitial");
}

// A show asked from inside a notice is answered one frame later again, not in the same frame.
TEST_F(LocalAdvertisingServiceTest, ShowAskedFromANoticeWaitsAFrame) {
    ads.SetAvailable(true);
    // Added after the fixture's own handler. The check on the name keeps the closing of "second"
    // from asking for yet another show.
    ads.RewardedClosed().Add([this](const IAdvertisingService::AdRecord& ad) {
        if (ad.placementName == "first") {
            ads.ShowRewarded("second");
        }
    });
    ads.ShowRewarded("first");
    Step();
    // Two notices, earned and closed, both for "first". If the nested request were answered in the
    // same frame there would be four.
    EXPECT_EQ(notices.size(), 2u);
    Step();
    EXPECT_EQ(notices.back(), "closed second");
}

TEST(LocalAdvertisingServiceWorldTest, ShowWithoutAWorldIsRefusedAndAWorldEndingFirstIsSafe) {
    // Built with true, so advertisements are available from the start and the missing world is the
    // only reason for the refusal below.
    LocalAdvertisingService ads(true);
    EXPECT_THROW(ads.ShowRewarded("revive_player"), std::logic_error);
    {
        engine::World world;
        // This world ends without a step, so the queued answer is never delivered in it.
        ads.ShowRewarded("revive_player");
    }
    engine::World next;
    int earned = 0;
    ads.RewardedEarned().Add([&](const auto&, const auto&) { ++earned; });
    next.Step(0.016f);
    EXPECT_EQ(earned, 0);  // the ended world's answer is dropped
    // The same service must go on working in the new world, so the dropped answer leaves nothing
    // behind that blocks a new show.
    ads.ShowRewarded("revive_player");
    next.Step(0.016f);
    EXPECT_EQ(earned, 1);
}

}  // namespace
