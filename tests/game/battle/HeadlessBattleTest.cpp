#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/save/SaveStore.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/PlayerTowerConfig.h"
#include "game/Players/BattleSimulator.h"
#include "support/TempFolder.h"

namespace {

// The first level from Level.Start to RoundEnded with the first die placed straight on a board spot.
// The first level as a new player plays it: the die comes from the round's opening offer.
BattleSimulator::Result PlayFirstLevel(std::uint64_t seed, int diceLevel = 0) {
    BattleSimulator::Options options;
    options.level = 0;
    options.diceLevel = diceLevel;
    options.seed = seed;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    return BattleSimulator(options).Run();
}

// The bus events alone, without their frames and without spawns and deaths.
std::vector<std::string> BusEvents(const std::vector<std::string>& events) {
    std::vector<std::string> bus;
    for (const std::string& event : events) {
        const std::string fact = event.substr(event.find(' ') + 1);
        if (fact.rfind("Blue", 0) != 0 && fact.rfind("Red", 0) != 0) {
            bus.push_back(fact);
        }
    }
    return bus;
}

TEST(HeadlessBattleTest, TheFirstLevelPlaysFromItsStartToTheRoundsEnd) {
    const BattleSimulator::Result result = PlayFirstLevel(1);

    // The round opens with an offer that pauses it; the card taken brings the die, whose drop is the wait.
    // Later offers (level-ups) pause and resume the same way.
    const std::vector<std::string> all = BusEvents(result.events);
    const std::vector<std::string> offerEvents = {"RoundPauseSet(true)", "RoundUpgradePicked",
                                                  "RoundUpgradeWait", "RoundUpgradeReceived",
                                                  "RoundPauseSet(false)"};
    const auto isOffer = [&offerEvents](const std::string& event) {
        return std::find(offerEvents.begin(), offerEvents.end(), event) != offerEvents.end();
    };
    std::vector<std::string> offers;
    std::copy_if(all.begin(), all.end(), std::back_inserter(offers), isOffer);
    ASSERT_GE(offers.size(), offerEvents.size());
    EXPECT_EQ(
        std::vector<std::string>(offers.begin(), offers.begin() + static_cast<long>(offerEvents.size())),
        offerEvents);
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "RoundPauseSet(true)"),
              std::count(offers.begin(), offers.end(), "RoundPauseSet(false)"));
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "RoundUpgradePicked"),
              std::count(offers.begin(), offers.end(), "RoundUpgradeReceived"));
    // Apart from the offers the level's three waves come one after the other.
    std::vector<std::string> bus;
    std::copy_if(all.begin(), all.end(), std::back_inserter(bus),
                 [&isOffer](const std::string& event) { return !isOffer(event); });
    const std::vector<std::string> expected = {
        "RoundReady",
        "RoundStarted",
        // The battle screen shows, and its speed selector announces the speed.
        "RoundTimeSpeedReceived",
        "RoundEnemyWaveSpawned(1)",
        "RoundEnemyWaveReady",
        "RoundEnemyWaveSpawned(2)",
        "RoundEnemyWaveReady",
        "RoundEnemyWaveSpawned(3)",
        "RoundEnemyWaveReady",
    };
    ASSERT_GE(bus.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(bus.begin(), bus.begin() + static_cast<long>(expected.size())),
              expected);
    EXPECT_EQ(bus.back(), "RoundEnded(true)") << "a new player wins the first level with its first die";
    EXPECT_EQ(std::count(bus.begin(), bus.end(), "RoundEnded(true)"), 1);

    EXPECT_EQ(result.result, "Win");
    EXPECT_EQ(result.wavesReached, 3);
    EXPECT_EQ(result.wavesCount, 3);
    // The first level's waves hold 1, 1 and 2 enemies; every one of them fell.
    EXPECT_EQ(result.red.spawned, 4);
    EXPECT_EQ(result.red.killed, 4);
    EXPECT_GT(result.blue.spawned, 0);
    EXPECT_LE(result.blue.killed, result.blue.spawned);
    EXPECT_GT(result.gameSeconds, 10.0f);
    EXPECT_LT(result.gameSeconds, 300.0f);

    // Game time stands still while the opening offer is open. Once it is answered the enemy's first wave
    // comes after 0.5 s, the die's first units after its drop (1 s) and a full interval.
    const auto first = [&](const std::string& fact) {
        for (const std::string& event : result.events) {
            if (event.find(" " + fact) != std::string::npos) {
                return std::stoi(event.substr(1, event.find(' ') - 1));
            }
        }
        return -1;
    };
    const int resumed = first("RoundPauseSet(false)");
    ASSERT_GT(resumed, 0);
    EXPECT_GT(first("RoundPauseSet(false)"), first("RoundPauseSet(true)") + 1);
    EXPECT_NEAR(first("Red+"), resumed + 30, 4);
    EXPECT_GT(first("Blue+"), resumed + 60);
}

// A new player's die has one face kind, so its throws draw nothing that matters; at level 5 its faces differ,
// and the seed then decides the battle.
TEST(HeadlessBattleTest, TheSameSeedGivesTheSameBattleEventByEvent) {
    const BattleSimulator::Result a = PlayFirstLevel(11, 5);
    const BattleSimulator::Result b = PlayFirstLevel(11, 5);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.ToJson(), b.ToJson());
    EXPECT_NE(PlayFirstLevel(12, 5).events, a.events) << "the seed reaches the battle";
}

// The simulator draws nothing, and drawing decides nothing: the same battle drawn frame by frame plays out
// the same, event by event.
TEST(HeadlessBattleTest, TheSimulatorDrawsNothingAndDrawingChangesNothing) {
    BattleSimulator::Options options;
    options.level = 0;
    options.dice = {1};
    options.diceLevel = 5;
    options.seed = 11;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";

    // One game at a time: the game keeps a few process-wide instances.
    BattleSimulator::Result a;
    {
        BattleSimulator undrawn(options);
        a = undrawn.Run();
        auto& render = undrawn.World().Extension<engine::render::RenderSystem>();
        EXPECT_FALSE(render.enabled());
        EXPECT_EQ(render.renderedFrameCount(), 0);
    }
    BattleSimulator::Result b;
    {
        BattleSimulator drawn(options);
        drawn.Start();
        auto& render = drawn.World().Extension<engine::render::RenderSystem>();
        render.SetEnabled(true);
        b = drawn.Play();
        EXPECT_EQ(render.renderedFrameCount(), b.frames);
        ASSERT_NE(render.nullBackend(), nullptr);
        EXPECT_FALSE(render.nullBackend()->LastFrame().draws.empty()) << "the drawn battle was drawn";
    }

    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.ToJson(), b.ToJson());
}

// No die on the board: the first enemy reaches the player's tower unopposed.
TEST(HeadlessBattleTest, AWeakTowerFallsEarlyIsRevivedOnceAndThenLosesTheRound) {
    BattleSimulator::Options options;
    options.level = 0;
    options.seed = 3;
    options.reviveAdAvailable = true;
    options.balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    // A player who owns no die: a saved profile without dice, in a balance where none comes with the level;
    // the opening offer then holds no card.
    for (auto& die : options.balance->DiceIds) {
        die.AvailableAfterLevel = 99;
    }
    TempFolder saveFolder;
    std::ofstream(saveFolder.Path() / engine::save::SaveStore::DefaultFileName)
        << R"({"Dice": {"value": {"CurrentVersion": 1, "Available": []}}})";
    options.saveDir = saveFolder.Path();
    for (auto& level : options.balance->PlayerTower->Levels) {
        level.Health = 30;
    }
    const BattleSimulator::Result result = BattleSimulator(options).Run();
    const auto offered = std::count_if(
        result.events.begin(), result.events.end(),
        [](const std::string& event) { return event.find("ReviveOffered") != std::string::npos; });
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(result.reviveTaken);
    EXPECT_EQ(result.result, "Lose");
    EXPECT_LT(result.wavesReached, result.wavesCount);
    // With no die brought in, the revive has no unit kind to send.
    EXPECT_EQ(result.blue.spawned, 0);
}

}  // namespace

// Two games alive at once, each in a world of its own: the game's single instances belong to one world each,
// so neither game reaches into the other's services, and both end cleanly in either order.
TEST(HeadlessBattleTest, TwoGamesAliveAtOnceKeepTheirOwnInstances) {
    BattleSimulator::Options options;
    options.level = 0;
    options.dice = {1};
    options.seed = 5;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    const BattleSimulator::Result alone = BattleSimulator(options).Run();

    for (const bool firstEndsFirst : {false, true}) {
        auto first = std::make_unique<BattleSimulator>(options);
        auto second = std::make_unique<BattleSimulator>(options);
        EXPECT_EQ(first->Run().events, alone.events);
        EXPECT_EQ(second->Run().events, alone.events);
        if (firstEndsFirst) {
            first.reset();
        }
        second.reset();
        first.reset();
    }
}
