/*
 * Checks that a world's seed decides the upgrade offers of a whole game run. OffersOfARun boots
 * the game in a fresh world, sets up the dice, and turns the offers into text through Describe, so
 * two runs can be compared as plain lists of strings. Runs must leave nothing behind for each
 * other, which is why the pool is cleared at both ends and each uses its own data folder.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameApp.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/EntryPoint.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "support/TempFolder.h"
#include "tests/game/upgrades/OffersFixture.h"

namespace offers_test {
namespace {

// A side card of die 1 with pairs (4,2) and (0,1) ends in ":1 4x2 0x1" after its type number.
// Other cards show only type and die id, so a different skill on a skill card would not change the
// text.
std::string Describe(const DiceUpgradeConfigBase& card) {
    std::string text = std::to_string(static_cast<int>(card.UpgradeType)) + ":" + std::to_string(card.DiceId);
    if (const auto* side = dynamic_cast<const DiceUpgradeSide*>(&card)) {
        for (const auto& [face, units] : side->Picked) {
            text += " " + std::to_string(face) + "x" + std::to_string(units);
        }
    }
    return text;
}

bool GameSceneStarted(GameApp& app) {
    engine::Scene* scene = app.GameScene();
    if (scene == nullptr) {
        return false;
    }
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* entry = root->GetComponentInChildren<EntryPoint>(true);
            entry != nullptr && entry->Initialized()) {
            return true;
        }
    }
    return false;
}

// A whole run in a world of its own: the game boots, dice 1 and 2 go onto the board and die 3 is owned, then
// a few offers of every kind are made.
std::vector<std::string> OffersOfARun(std::uint64_t seed) {
    PoolManager::ClearPool();
    TempFolder data;
    engine::WorldOptions options;
    options.seed = seed;
    // Held by pointer so it can be destroyed inside the block below, while the app still exists.
    auto world = std::make_unique<engine::World>(options);
    std::vector<std::string> offers;
    {
        GameApp app(*world);
        GameApp::Options boot;
        boot.balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        boot.dataDir = data.Path();
        app.Boot(boot);
        // Waits at most 120 frames, 2 s of game time, so a failed boot ends in a test failure and
        // not an endless loop.
        for (int frame = 0; frame < 120 && !GameSceneStarted(app); ++frame) {
            world->Step(1.0f / 60.0f);
        }
        // A fatal ASSERT cannot be used in a function that returns a value, so this check records
        // the failure and the run goes on.
        EXPECT_TRUE(GameSceneStarted(app));
        auto& profile = app.ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>();
        auto& rounds = app.ProjectContainer().Resolve<RoundDataManager>();
        auto& board = app.GameSceneContainer()->Resolve<ResultOwnerSystem::ResultOwnersContainer>();
        auto& solver = app.GameSceneContainer()->Resolve<UpgradeSolver>();
        for (int id : {1, 2, 3}) {
            profile.AddDice(id);
        }
        for (int id : {1, 2}) {
            board.SpawnOwner(id);
            rounds.AddDice(id);
            board.TryDiceRequest(id);
        }
        world->StepSeconds(1.1f, 1.0f / 60.0f);
        // Six rounds of three kinds give the 18 entries the test expects. Repeated offers let the
        // comparison cover a longer stretch of the random sequence.
        for (int i = 0; i < 6; ++i) {
            for (TypeTriggerUpgrade kind :
                 {TypeTriggerUpgrade::Classic, TypeTriggerUpgrade::Special, TypeTriggerUpgrade::Cube}) {
                std::string text;
                for (const auto& card : solver.GetUpgrades(kind, 3)) {
                    text += Describe(*card) + " | ";
                }
                offers.push_back(text);
            }
        }
        world.reset();  // before the app, whose services its components use
    }
    PoolManager::ClearPool();
    return offers;
}

TEST(SeededOffersTest, ASeededRunRepeatsItsOffers) {
    const std::vector<std::string> first = OffersOfARun(21);
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(OffersOfARun(21), first);
    // A different seed must change at least one entry; otherwise offers that ignored the seed
    // would pass the repeat check.
    EXPECT_NE(OffersOfARun(22), first);
}

}  // namespace
}  // namespace offers_test
