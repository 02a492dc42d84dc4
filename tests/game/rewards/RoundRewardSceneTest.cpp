/*
 * Boots the game scene and checks that the round rewards are wired into it: a battle start selects
 * currencies and clears what the previous round left, and the project hands out the system wall
 * clock. Boot's second argument picks the level, and services are then taken from the running
 * scene.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/IWallClock.h"
#include "engine/core/SystemWallClock.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::RoundReward::SelectedCurrencyController;
using Velto::Velto_Runeclash::Skills::TypeResource;

class RoundRewardSceneTest : public testing_support::GameBootFixture {};

TEST_F(RoundRewardSceneTest, TheFirstBattleSelectsTheStartingDiesCurrencyOnly) {
    Boot(nullptr, 0);  // the first level's battle starts with the scene
    // One starting die and a level below the gem level leave Blue alone, without Rubin.
    EXPECT_EQ(SceneService<SelectedCurrencyController>().GetTypes(),
              std::vector<TypeResource>{TypeResource::Blue});
}

TEST_F(RoundRewardSceneTest, ABattleStartDropsTheLastRoundsRewardsAndChoosesAgain) {
    Boot(nullptr, 3);  // the shipped gems start at level 3
    auto& manager = SceneService<RewardManager>();
    auto& selected = SceneService<SelectedCurrencyController>();
    // Marks the old selection: if the list were merely extended at the start, Gold would still be
    // in it.
    selected.Add(TypeResource::Gold);
    manager.SetModifier(2.0f);
    manager.Prepare(true);
    manager.PrepareChest(true);
    // Guards the checks below, which would prove nothing had no rewards been prepared.
    ASSERT_TRUE(manager.Prepared());

    PressStart();
    EXPECT_FALSE(manager.Prepared());
    EXPECT_EQ(manager.GetChestIndex(), 0);
    EXPECT_FLOAT_EQ(manager.Modifier(), 1.0f);
    ASSERT_FALSE(selected.GetTypes().empty());
    EXPECT_EQ(selected.GetTypes().front(), TypeResource::Rubin);
    EXPECT_EQ(std::count(selected.GetTypes().begin(), selected.GetTypes().end(), TypeResource::Gold), 0);
}

TEST_F(RoundRewardSceneTest, TheProjectOffersTheWallClockForTimedRewards) {
    Boot(nullptr, 0);
    // The device's clock in the game; tests build their timers over a clock they set.
    EXPECT_NE(dynamic_cast<engine::SystemWallClock*>(&Project<engine::IWallClock>()), nullptr);
}

}  // namespace
