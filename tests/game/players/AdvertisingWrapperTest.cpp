/*
 * Checks the advertising wrapper, which turns ad kinds into placement names, passes them to the ad
 * service and relays the service's events, and the pacer that decides when an interstitial may be
 * shown. Tests ask for a show and then step the world, which delivers the local service's outcome:
 * a reward and a close when ads are available, a failure when not. The fixture writes down the
 * relayed events with the kind held at that moment. The pacer listens to the same wrapper and
 * counts down in its own Update, so it moves only in tests that call it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/LocalAdvertisingService.h"
#include "engine/services/NullAnalyticsService.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/ISController.h"
#include "game/ads/ZerboRewardInterHandler.h"
#include "game/saves/SaveWorld.h"
#include "support/WorldFixture.h"

namespace {

using Velto::AdsType;
using Velto::ZerboRewardInterHandler;
using Record = ZerboRewardInterHandler::RewardRecord;
using Ad = ZerboRewardInterHandler::AdRecord;

// The wrapper over the local service and the recording analytics, initialised as the entry point does.
class AdvertisingWrapperTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        wrapper.Init(nullptr, nullptr);
        // The current kind is read inside the handler, so the text shows what a listener sees
        // during the event and not what is left after it.
        wrapper.RewardReceived().Add([this](const Record& reward, const Ad&) {
            heard.push_back("received " + reward.placementName + " as " +
                            std::to_string(static_cast<int>(wrapper.CurrentShowVideoAdsType())));
        });
        wrapper.RewardCloset().Add([this] {
            heard.push_back("closet as " +
                            std::to_string(static_cast<int>(wrapper.CurrentShowVideoAdsType())));
        });
    }

    engine::services::LocalAdvertisingService ads;
    engine::services::NullAnalyticsService analytics;
    // Holds the service and the analytics it is built from, so both are declared above it and
    // outlive it.
    ZerboRewardInterHandler wrapper{ads, analytics};
    std::vector<std::string> heard;
};

TEST_F(AdvertisingWrapperTest, EveryKindShowsUnderItsPlacementName) {
    const std::vector<std::pair<AdsType, std::string>> table = {
        {AdsType::TakeAllCards, "take_all_cards"},
        {AdsType::RerollCards, "reroll_cards"},
        {AdsType::TimeSpeed, "battle_time_speed_x2"},
        {AdsType::IncreasedRewardWin, "win_panel_loot_x2"},
        {AdsType::IncreasedRewardLose, "lose_panel_loot_x2"},
        {AdsType::RevivePlayer, "revive_player"},
        {AdsType::RewardCurrency, "take_diamonds"},
        {AdsType::Skill, "take_skill"},
        {AdsType::RewardUpgradeCubeBlue, "reward_upgrade_cube_blue"},
        {AdsType::RewardUpgradeCubeGreen, "reward_upgrade_cube_green"},
        {AdsType::RewardUpgradeCubePurple, "reward_upgrade_cube_purple"},
        {AdsType::RewardUpgradeCubeYellow, "reward_upgrade_cube_yellow"},
    };
    for (const auto& [type, name] : table) {
        SCOPED_TRACE(name);
        // Cleared for each kind so that exactly one call can be expected below.
        ads.ClearCalls();
        wrapper.ShowRewardAd(type);
        ASSERT_EQ(ads.Calls().size(), 1u);
        EXPECT_EQ(ads.Calls()[0].method, "ShowRewarded");
        EXPECT_EQ(ads.Calls()[0].placementName, name);
        // Checks the way back as well: a reward that carries this name must be matched to the kind
        // that was shown.
        EXPECT_TRUE(wrapper.CheckPlacement(Record{name, "reward", 1}, type));
    }
    // Placement names are compared with case, so one capital letter is enough for no match.
    EXPECT_FALSE(wrapper.CheckPlacement(Record{"Revive_player", "reward", 1}, AdsType::RevivePlayer));
}

TEST_F(AdvertisingWrapperTest, LookupsWithNoneThrowNamingIt) {
    // The three entry points that look a name up by kind are run through the same check, as None
    // has no name in the table.
    const std::vector<std::function<void()>> calls = {
        [this] { wrapper.ShowRewardAd(AdsType::None); },
        [this] {
            wrapper.CheckPlacement(Record{"revive_player", "reward", 1}, AdsType::None);
        },
        [this] { wrapper.RewardedAdSuggested(AdsType::None); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reached only if the call returned normally. An exception of another type is not
            // caught here and fails the test through gtest.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("None"), std::string::npos) << error.what();
        }
    }
    // The lookup has to throw before anything is sent, so neither service may have seen a call.
    EXPECT_TRUE(ads.Calls().empty());
    EXPECT_TRUE(analytics.Calls().empty());
}

TEST_F(AdvertisingWrapperTest, UnknownPlacementIsRelayedAsNone) {
    // Raised straight on the service's event, since the wrapper itself has no way to ask for a
    // name outside its table.
    ads.RewardedEarned().Invoke(Record{"mystery_placement", "reward", 1}, Ad{"mystery_placement", "local"});
    EXPECT_EQ(wrapper.CurrentShowVideoAdsType(), AdsType::None);
    EXPECT_EQ(heard, std::vector<std::string>{"received mystery_placement as 0"});
}

// The placement holds through RewardCloset, where screens grant their reward, and is None after it.
TEST_F(AdvertisingWrapperTest, ShownRewardHoldsItsPlacementUntilAfterTheClose) {
    ads.SetAvailable(true);
    wrapper.ShowRewardAd(AdsType::RevivePlayer);
    Step();
    // RevivePlayer has the value 6. Both lines carry it, so the kind is still set when the close
    // is announced, and the next check shows it is cleared afterwards.
    EXPECT_EQ(heard, (std::vector<std::string>{"received revive_player as 6", "closet as 6"}));
    EXPECT_EQ(wrapper.CurrentShowVideoAdsType(), AdsType::None);
}

TEST_F(AdvertisingWrapperTest, FailedShowClosesWithoutAPlacement) {
    // Availability is left off here, so the show fails: only the close is heard, with None's value
    // 0, and no reward.
    wrapper.ShowRewardAd(AdsType::Skill);
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"closet as 0"});
}

TEST_F(AdvertisingWrapperTest, AvailabilityIsTheServicesAnswerEachTime) {
    EXPECT_FALSE(wrapper.CheckRewardAdAvailable());
    ads.SetAvailable(true);
    EXPECT_TRUE(wrapper.CheckRewardAdAvailable());
    EXPECT_TRUE(wrapper.CheckInterstitialAvailable());
    // Three questions make three calls, which shows that the wrapper keeps no answer from before.
    ASSERT_EQ(ads.Calls().size(), 3u);
    EXPECT_EQ(ads.Calls()[0].placementName, "");
}

TEST_F(AdvertisingWrapperTest, SuggestedRewardTellsAnalytics) {
    wrapper.RewardedAdSuggested(AdsType::RevivePlayer);
    ASSERT_EQ(analytics.Calls().size(), 1u);
    EXPECT_EQ(analytics.Calls()[0].name, "rewarded advertisement offered");
    EXPECT_EQ(analytics.Calls()[0].dimensions,
              (std::vector<std::string>{"revive_player", ZerboRewardInterHandler::kDefaultPlacementKind}));
}

TEST_F(AdvertisingWrapperTest, InterstitialNoticesAreRelayedAndTearDownStopsAll) {
    int closed = 0;
    int failed = 0;
    wrapper.InterstitialCloset().Add([&](const Ad& ad) {
        EXPECT_EQ(ad.placementName, "Pick_card_upgrade");
        ++closed;
    });
    wrapper.InterstitialClosetError().Add([&](const Ad&) { ++failed; });
    // Ads are unavailable for this first show, so it counts as failed; the second one, after
    // availability is switched on, counts as closed.
    wrapper.ShowInterstitials();
    Step();
    ads.SetAvailable(true);
    wrapper.ShowInterstitials();
    Step();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closed, 1);
    // Afterwards the service's five events must have no handlers left, or they would call into a
    // wrapper that is gone.
    wrapper.OnDestroy();
    EXPECT_TRUE(ads.RewardedEarned().Empty());
    EXPECT_TRUE(ads.RewardedFailed().Empty());
    EXPECT_TRUE(ads.RewardedClosed().Empty());
    EXPECT_TRUE(ads.InterstitialClosed().Empty());
    EXPECT_TRUE(ads.InterstitialFailed().Empty());
}

// The pacer over the same wrapper, on a profile at the spell book's level with monetisation on.
class InterstitialPacingTest : public AdvertisingWrapperTest {
protected:
    void SetUp() override {
        // Runs first because the wrapper has to be initialised before the pacer is constructed on
        // it.
        AdvertisingWrapperTest::SetUp();
        saves.Start();
        // The saved level counts from zero, so one less than the balance value is the lowest level
        // at which interstitials are allowed.
        saves.profile->SetCurrentLevel(saves.balance->OpenSpellBookPanel - 1);
        saves.balance->UseMonetization = true;
        ads.SetAvailable(true);
        pacer.Construct(saves.balance.get(), &wrapper, saves.profile.get());
    }

    void TearDown() override {
        // The pacer was given the wrapper, the balance and the profile, so it lets go of them
        // before the wrapper's world and the saves are taken down.
        pacer.OnDestroy();
        AdvertisingWrapperTest::TearDown();
        saves.Stop();
    }

    // Real seconds of frames with the pacer updated each frame, as the screen shell does.
    void Run(float seconds) {
        // Adding up floats drifts a little, and the small margin keeps a sum that falls just short
        // of the target from adding one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) {
            Step();
            pacer.Update();
        }
    }

    saves_test::SaveWorld saves;
    Velto::ISController pacer;
};

TEST_F(InterstitialPacingTest, FirstInterstitialWaitsTheCooldownOfRealTime) {
    EXPECT_FLOAT_EQ(pacer.Timer(), 150.0f);
    // Set before time runs, so the countdown can only move if it uses unscaled time.
    engine::Time::SetTimeScale(0.0f);  // paused game time does not hold the pacing up
    Run(149.0f);
    EXPECT_FALSE(pacer.CanShowInterstitial());
    // 149 and 1.1 seconds make 150.1, just past the starting 150, so the timer ends slightly below
    // zero.
    Run(1.1f);
    EXPECT_LT(pacer.Timer(), 0.0f);
    EXPECT_TRUE(pacer.CanShowInterstitial());
}

TEST_F(InterstitialPacingTest, EarnedRewardRestartsAt180AndAClosedInterstitialAt150) {
    Run(151.0f);
    wrapper.ShowRewardAd(AdsType::Skill);
    // The world is stepped without updating the pacer, so nothing has been counted off yet and the
    // timer can be compared with exactly 180.
    Step();
    EXPECT_FLOAT_EQ(pacer.Timer(), 180.0f);
    EXPECT_FALSE(pacer.IsRewardGeted());
    // The timer was set to 180 and not added to what was left, so 181 seconds bring it below zero
    // again.
    Run(181.0f);
    EXPECT_TRUE(pacer.CanShowInterstitial());
    wrapper.ShowInterstitials();
    Step();
    EXPECT_FLOAT_EQ(pacer.Timer(), 150.0f);
    EXPECT_FALSE(pacer.CanShowInterstitial());
}

TEST_F(InterstitialPacingTest, FailedShowsLeaveTheTimerAlone) {
    Run(10.0f);
    // About 140 after ten seconds. The step below does not update the pacer, so a change in the
    // timer could only come from the failed shows.
    const float before = pacer.Timer();
    ads.SetAvailable(false);
    wrapper.ShowRewardAd(AdsType::Skill);  // closes without a reward
    wrapper.ShowInterstitials();
    Step();
    EXPECT_FLOAT_EQ(pacer.Timer(), before);
    EXPECT_FALSE(pacer.IsISShowed());
}

TEST_F(InterstitialPacingTest, NoInterstitialBeforeTheSpellBookLevelOrWithoutMonetisation) {
    Run(151.0f);
    // The cooldown has already run out, so each refusal below comes from the one condition changed
    // just before it.
    saves.balance->UseMonetization = false;
    EXPECT_FALSE(pacer.CanShowInterstitial());
    saves.balance->UseMonetization = true;
    // One level under the lowest allowed one, with monetisation back on.
    saves.profile->SetCurrentLevel(saves.balance->OpenSpellBookPanel - 2);
    EXPECT_FALSE(pacer.CanShowInterstitial());
}

// The card panel awaits the entry before a second pick: it must never be held up, whatever the pacing says.
TEST_F(InterstitialPacingTest, InterstitialEntryCompletesAtOnce) {
    Run(151.0f);
    ASSERT_TRUE(pacer.CanShowInterstitial());
    engine::async::CancellationTokenSource source;
    // The task must already be complete when it is returned, with no frame stepped in between.
    auto task = pacer.TryShowInterstitial(source);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(pacer.Requests(), 1);
    // The request is counted by the pacer, but no interstitial may reach the service, even though
    // the pacing would allow one now.
    for (const auto& call : ads.Calls()) {
        EXPECT_NE(call.method, "ShowInterstitial");
    }
}

}  // namespace
