#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/PlayerTowerConfig.h"
#include "game/Players/BattleSimulator.h"
#include "game/UI/RevivePanel.h"
#include "support/TempFolder.h"

namespace {

// A weak tower with no die to defend it falls to the first enemy while waves remain; declined, the revive
// loses the battle a frame after it shows, and left unanswered (the simulator's "wait") once its ring would
// have run out.
BattleSimulator::Result DeclinedAfter(float seconds, TempFolder& saveFolder) {
    BattleSimulator::Options options;
    options.level = 0;
    options.seed = 3;
    options.reviveAdAvailable = true;
    options.takeRevive = false;
    options.declineAfterSeconds = seconds;
    options.balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    for (auto& die : options.balance->DiceIds) {
        die.AvailableAfterLevel = 99;
    }
    std::ofstream(saveFolder.Path() / engine::save::SaveStore::DefaultFileName)
        << R"({"Dice": {"value": {"CurrentVersion": 1, "Available": []}}})";
    options.saveDir = saveFolder.Path();
    for (auto& level : options.balance->PlayerTower->Levels) {
        level.Health = 30;
    }
    return BattleSimulator(options).Run();
}

TEST(SimulatorReviveTest, AnUnansweredReviveLosesTheBattleWhenItsRingWouldRunOut) {
    TempFolder first;
    TempFolder second;
    const BattleSimulator::Result declined = DeclinedAfter(0.0f, first);
    const float ring = Velto::Runeclash::UI::RevivePanel::kFadeInDelay +
                       Velto::Runeclash::UI::RevivePanel::kFadeInDuration +
                       Velto::Runeclash::UI::RevivePanel::kDefaultTimeWait;
    const BattleSimulator::Result waited = DeclinedAfter(ring, second);
    EXPECT_EQ(declined.result, "Lose");
    EXPECT_EQ(waited.result, "Lose");
    EXPECT_FALSE(waited.reviveTaken);
    EXPECT_NEAR(waited.gameSeconds - declined.gameSeconds, ring, 0.05f);
}

}  // namespace
