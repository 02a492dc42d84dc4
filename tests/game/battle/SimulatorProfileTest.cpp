#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/Players/BattleSimulator.h"
#include "support/TempFolder.h"

namespace {

BattleSimulator::Options FirstDie() {
    BattleSimulator::Options options;
    options.level = 2;
    options.dice = {1};
    options.seed = 3;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    return options;
}

// Each die's own level, as an autoplayer's line gives it, plays the battle that level gives every die.
TEST(SimulatorProfileTest, EachDiesLevelPlaysAsThatLevelForAll) {
    BattleSimulator::Options all = FirstDie();
    all.diceLevel = 6;
    BattleSimulator::Options each = FirstDie();
    each.diceLevels = {{1, 6}};
    BattleSimulator::Options low = FirstDie();
    low.diceLevels = {{1, 1}};

    const BattleSimulator::Result atSix = BattleSimulator(all).Run();
    ASSERT_FALSE(atSix.events.empty());
    EXPECT_EQ(BattleSimulator(each).Run().events, atSix.events);
    EXPECT_NE(BattleSimulator(low).Run().events, atSix.events);
}

// A profile's folder carries the dice's levels into the next battle played from it.
TEST(SimulatorProfileTest, AProfileFolderKeepsTheDiceLevels) {
    TempFolder folder;
    BattleSimulator::Options first = FirstDie();
    first.diceLevels = {{1, 6}};
    first.saveDir = folder.Path();
    const BattleSimulator::Result levelled = BattleSimulator(first).Run();

    BattleSimulator::Options again = FirstDie();
    again.saveDir = folder.Path();
    EXPECT_EQ(BattleSimulator(again).Run().events, levelled.events);
    EXPECT_NE(BattleSimulator(FirstDie()).Run().events, levelled.events);
}

}  // namespace
