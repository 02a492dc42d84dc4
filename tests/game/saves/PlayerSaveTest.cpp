#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveWorld.h"
#include "engine/save/SaveTime.h"

namespace {

using namespace std::chrono;
using nlohmann::json;
using saves_test::SaveWorld;
using Velto::TimerType;

class PlayerSaveTest : public ::testing::Test {
protected:
    void SetUp() override { _world.Start(); }

    // Sets the player level as a won level would, then reads the profile again as the next start does.
    void AtLevel(int level) {
        _world.profile->SetCurrentLevel(level);
        _world.Restart();
    }

    SaveWorld _world;
};

TEST_F(PlayerSaveTest, ErasFollowTheLevelCounts) {
    struct Case {
        int level, era, levelInEra, eraLength;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 8, "ANCIENT WORLD"}, {7, 0, 7, 8, "ANCIENT WORLD"}, {8, 1, 0, 8, "EGYPT"},
        {10, 1, 2, 8, "EGYPT"},        {15, 1, 7, 8, "EGYPT"},        {23, 2, 7, 8, "MEDIEVAL"},
        {24, 3, 0, 12, "MODERN"},      {30, 3, 6, 12, "MODERN"},      {35, 3, 11, 12, "MODERN"},
        {40, 3, 16, 12, "MODERN"},  // past the last era the level stays in it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        _world.profile->SetCurrentLevel(c.level);
        const auto& profile = *_world.profile;
        EXPECT_EQ(profile.GetIndexEnvironmentView(), c.era);
        EXPECT_EQ(profile.GetIndexEnvironmentView(c.level), c.era);
        EXPECT_EQ(profile.GetCurrentLevelFromEnvironment(), c.levelInEra);
        EXPECT_EQ(profile.GetThresholdEnvironmentView(), c.eraLength);
        EXPECT_EQ(profile.GetNameEnvironmentView(), c.name);
    }
    EXPECT_EQ(_world.profile->GetNameEnvironmentView(5), "SAMURAIS");  // reached only by index
    EXPECT_EQ(_world.profile->GetThresholdEnvironmentView(0), 8);
}

TEST_F(PlayerSaveTest, SettersThatChangeNothingDoNotWrite) {
    auto& profile = *_world.profile;
    const auto identity = _world.FileIdentity();
    profile.SetCurrentLevel(0);        // the current level
    profile.AddDice(1);                // owned already
    profile.SetDiceUpgradeLvl(1, 0);   // a level of 0
    profile.SetDiceUpgradeLvl(1, -2);  // or below
    profile.SetDiceUpgradeLvl(1, 1);   // the current level
    profile.SetDiceUpgradeLvl(3, 4);   // not owned
    EXPECT_EQ(_world.FileIdentity(), identity);
    EXPECT_EQ(profile.GetDiceUpgradeLvl(3), 1);
    EXPECT_FALSE(profile.HasDice(3));
}

TEST_F(PlayerSaveTest, ChangesAreSavedAtOnce) {
    auto& profile = *_world.profile;
    profile.SetCurrentLevel(3);
    profile.AddDice(2);
    profile.SetDiceUpgradeLvl(2, 4);
    profile.SetTutorialStep(2);
    profile.SetCurrentIndexSpeedMultiplier(1);
    EXPECT_EQ(_world.Value("General").at("CurrentLevel"), 3);
    EXPECT_EQ(_world.Value("CurrentStepSave"), 2);
    EXPECT_EQ(_world.Value("KeyIndexSpeedGameMultiplier"), 1);

    _world.Restart();
    EXPECT_EQ(_world.profile->GetCurrentLevel(), 3);
    EXPECT_EQ(_world.profile->GetDiceUpgradeLvl(2), 4);
    EXPECT_EQ(_world.profile->GetCurrentStepTutorial(), 2);
    EXPECT_EQ(_world.profile->GetCurrentIndexSpeedMultiplier(), 1);
}

TEST_F(PlayerSaveTest, RewardTimersCountDownInRealTime) {
    system_clock::time_point now = sys_days{2025y / May / 1} + 9h;
    _world.profile->SetClock([&] { return now; });
    auto& profile = *_world.profile;
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 0.0f);  // never started

    profile.SetRewardGemsTimer(now + 30min, TimerType::RewardGems);
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 1800.0f);
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardSkill), 0.0f);  // a timer of its own
    now += 1000s;
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 800.0f);
    now += 1000s;
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), -200.0f);

    profile.SetRewardGemsTimer(now, TimerType::None);  // no timer: ignored
    EXPECT_FALSE(_world.ReadFile().contains("None"));
    EXPECT_LT(profile.GetRewardTimer(TimerType::None), -6.0e10f);  // back to the earliest date
    EXPECT_TRUE(_world.ReadFile().contains("RewardGemsTimer"));
    EXPECT_FALSE(_world.ReadFile().contains("RewardSkillTimer"));
}

// The timers are asked every frame and keep what they read until the save changes: a change made behind
// the profile (another writer, a deletion, a batch put back, an unreadable value) is seen at the next ask.
TEST_F(PlayerSaveTest, RewardTimersFollowEveryChangeOfTheSave) {
    system_clock::time_point now = sys_days{2025y / May / 1} + 9h;
    _world.profile->SetClock([&] { return now; });
    auto& profile = *_world.profile;
    auto& store = *_world.store;
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 0.0f);
    store.Save("RewardGemsTimer", now + 10min);
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 600.0f);
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardSkill), 0.0f);
    {
        engine::save::SaveStore::Batch batch(store);
        store.Save("RewardGemsTimer", now + 20min);
        EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 1200.0f);
    }  // left open: put back
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 600.0f);
    store.Save("RewardGemsTimer", std::string("not a time"));
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 0.0f);  // as a cool-down never started
    store.Save("RewardGemsTimer", now + 5min);
    EXPECT_FLOAT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 300.0f);
    store.DeleteKey("RewardGemsTimer");
    EXPECT_EQ(profile.GetRewardTimer(TimerType::RewardGems), 0.0f);
}

TEST_F(PlayerSaveTest, ShopUseCountsAreKept) {
    Velto::IAPShop::IShopItemUseSaver& saver = *_world.profile;
    EXPECT_TRUE(saver.Load().empty());
    saver.Save({{"gems_small", 2}, {"starter", 1}});
    _world.Restart();
    const auto items = static_cast<Velto::IAPShop::IShopItemUseSaver&>(*_world.profile).Load();
    EXPECT_EQ(items, (std::vector<Velto::IAPShop::ShopItemsUseSaveData>{{"gems_small", 2}, {"starter", 1}}));
}

// The profile outlives the scene that a reset reloads: what it holds must be reset too, or its next save
// (any die added, any level set) writes the old progress back.
TEST_F(PlayerSaveTest, AResetHoldsInMemoryAndThroughTheNextSave) {
    _world.profile->SetCurrentLevel(9);
    _world.profile->AddDice(2);
    _world.profile->SetTutorialStep(3);
    _world.profile->ResetSave();
    EXPECT_FALSE(_world.ReadFile().contains("General"));
    EXPECT_FALSE(_world.ReadFile().contains("Dice"));
    EXPECT_EQ(_world.profile->GetCurrentLevel(), 0);
    EXPECT_FALSE(_world.profile->HasDice(2));

    _world.profile->AddDice(0);  // the next start's unlocking saves "Dice"
    _world.profile->SetCurrentLevel(1);
    _world.profile->SetCurrentLevel(0);
    _world.Restart();
    EXPECT_EQ(_world.profile->GetCurrentLevel(), 0);
    EXPECT_FALSE(_world.profile->HasDice(2));
    EXPECT_TRUE(_world.profile->HasDice(0));
    EXPECT_EQ(_world.profile->GetCurrentStepTutorial(), 3);  // only progress is reset
}

}  // namespace
