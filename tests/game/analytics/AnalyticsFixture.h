#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/ApplicationFocus.h"
#include "game/BusEventHandlers/BusEventsAnalytics.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "support/GameBootFixture.h"

namespace analytics_test {

inline std::shared_ptr<Velto::DiceUpgradeNewDice> NewDie(int diceId) {
    auto card = std::make_shared<Velto::DiceUpgradeNewDice>();
    card->DiceId = diceId;
    return card;
}

// The headless game writing its analytics file into a fresh data folder, at a chosen saved level. The
// world's seed is fixed, so the same steps write the same lines.
class AnalyticsFixture : public testing_support::GameBootFixture {
protected:
    void BootWithFile(int savedLevel) {
        GameApp::Options options;
        options.balance = ShippedBalance();
        // The shop tutorial on level 4 would show the shop's offers between the rounds' lines.
        options.balance->DebugTutorialDisable = !tutorials;
        options.dataDir = _data.Path();
        options.writeAnalytics = true;
        _app.Boot(options);
        Profile().SetCurrentLevel(savedLevel);
        StepUntilGameSceneStarted();
    }

    std::filesystem::path File() const { return _data.Path() / "analytics.jsonl"; }

    // Every line written so far.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The lines written since the last call, without their "seq" (checked to count on from the last), and
    // without the card screen's offers ("Suggested"), which its own tests follow.
    std::vector<std::string> TakeLines() {
        const std::vector<std::string> all = Lines();
        std::vector<std::string> taken;
        for (std::size_t i = _taken; i < all.size(); ++i) {
            const std::string head = "{\"seq\":" + std::to_string(i + 1) + ",";
            EXPECT_EQ(all[i].rfind(head, 0), 0u) << all[i];
            if (all[i].find("\"Suggested\"") == std::string::npos) {
                taken.push_back("{" + all[i].substr(head.size()));
            }
        }
        _taken = all.size();
        return taken;
    }

    // A battle at the saved level, its opening offer declined.
    void StartBattle() {
        PressStart();
        Step();
        DeclineOffer();
        Step();
    }
    // Plays the battle until the enemy's wave of that number has spawned.
    void AwaitWave(int wave) {
        ASSERT_TRUE(StepUntil([&] { return Listener().LastWaveSpawned() == wave; }, 60 * 60))
            << "wave " << wave << " did not spawn within a minute";
    }
    // The round lost or won through the level, a second of game time after the tower falls.
    void EndBattle(bool won) {
        DeclineOffer();
        (won ? GameLevel().Win() : GameLevel().Lose()).Forget();
        StepSeconds(1.5f);
    }
    // The end reward's way back to the lobby.
    void RequestRestart() { Bus().DispatchEvent(Velto::GameEvent::RoundRequestRestart); }

    Velto::BusEventsAnalytics& Listener() {
        engine::Scene* scene = _app.GameScene();
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<Velto::BusEventsAnalytics>(true)) {
                return *found;
            }
        }
        throw std::runtime_error("the game scene has no BusEventsAnalytics");
    }
    // The sum of the round's rewards as the reward manager holds them.
    long long RoundCurrency() {
        long long sum = 0;
        for (const auto& reward :
             SceneService<Velto::Velto_Runeclash::RoundReward::RewardManager>().GetRewards()) {
            sum += reward.Value;
        }
        return sum;
    }

    // The "result_round" line: the numbers and names given, in the game's order.
    struct Result {
        int level = 0;
        int wave = 0;
        std::string status;
        std::string first = "noUse";
        int firstLevel = 0;
        std::string second = "noUse";
        int secondLevel = 0;
        std::string third = "noUse";
        int thirdLevel = 0;
        int dice = 0;
        long long currency = 0;
        int ads = 0;
        bool revive = false;
        bool doubled = false;
    };
    static std::string ResultLine(const Result& r) {
        return R"({"event":"custom","name":"result_round","params":{"Level":)" + std::to_string(r.level) +
               R"(,"Wave_reached":)" + std::to_string(r.wave) + R"(,"Status":")" + r.status +
               R"(","Ads_watched_in_level":)" + std::to_string(r.ads) + R"(,"Is_used_revive":)" +
               (r.revive ? "true" : "false") + R"(,"Is_used_X2_multiplier":)" +
               (r.doubled ? "true" : "false") + "," + R"("First_dice_color":")" + r.first +
               R"(","First_dice_used_level":)" + std::to_string(r.firstLevel) + R"(,"Second_dice_color":")" +
               r.second + R"(","Second_dice_used_level":)" + std::to_string(r.secondLevel) +
               R"(,"Third_dice_color":")" + r.third + R"(","Third_dice_used_level":)" +
               std::to_string(r.thirdLevel) + R"(,"Total_dices_used":)" + std::to_string(r.dice) +
               R"(,"Total_currency_all_types":)" + std::to_string(r.currency) + "}}";
    }

    Velto::GlobalGameEventBus& Bus() { return Project<Velto::GlobalGameEventBus>(); }
    engine::services::ApplicationFocus& Focus() {
        return world().Extension<engine::services::ApplicationFocus>();
    }

    // The picked cards, sent as the card screen sends them.
    void Pick(const Velto::BattleUpgradesConfig::CardList& cards) {
        Bus().DispatchEvent(Velto::GameEvent::RoundUpgradePicked, cards);
    }
    void WaveSpawned(int wave) {
        Bus().DispatchEvent(Velto::GameEvent::RoundEnemyWaveSpawned, static_cast<std::int32_t>(wave));
    }

    std::size_t _taken = 0;
};

}  // namespace analytics_test
