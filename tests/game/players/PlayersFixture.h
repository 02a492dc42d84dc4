#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/LocalAdvertisingService.h"
#include "game/Configs/Level/EnemiesWave.h"
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/IPlayersScreens.h"
#include "game/Players/Player.h"
#include "game/Players/PlayersContainer.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Unit.h"
#include "game/ads/ZerboRewardInterHandler.h"
#include "support/GameBootFixture.h"

namespace players_test {

using Velto::GameEvent;
using Velto::Runeclash::Data::EnemiesWave;
using Velto::Runeclash::Data::GameBalance;

// The revive screen's place: notes when it is shown; the test answers.
class RecordingScreens final : public IPlayersScreens {
public:
    void ShowRevive() override { ++revivesShown; }
    void ShowBattle() override { ++battlesShown; }
    void EnabledObjectSkillFeedback(bool enabled) override { skillFeedback = enabled; }
    engine::Event<>& RewardGeted() override { return rewardGeted; }
    engine::Event<>& OnClickCloseButton() override { return close; }

    int revivesShown = 0;
    int battlesShown = 0;
    bool skillFeedback = true;
    engine::Event<> rewardGeted;
    engine::Event<> close;
};

// The real game scene on the first level (its battle starts with the scene), with a revive screen that only
// takes notes; the advertising service is the project's local one. Bus events are also logged with their game
// time.
class PlayersFixture : public testing_support::GameBootFixture {
protected:
    PlayersFixture() { PoolManager::ClearPool(); }
    ~PlayersFixture() override { PoolManager::ClearPool(); }

    // One enemy of the given template per wave, each with the delay.
    static std::vector<EnemiesWave> Waves(int count, float delay, const std::string& unit = "EnemyCaveman") {
        std::vector<EnemiesWave> waves(static_cast<std::size_t>(count));
        for (EnemiesWave& wave : waves) {
            wave.Propirties = {{unit, 1}};
            wave.DelayStart = delay;
        }
        return waves;
    }

    // The shipped balance with the first level's waves replaced and a player's tower that holds out.
    static std::shared_ptr<GameBalance> BalanceWithWaves(std::vector<EnemiesWave> waves,
                                                         bool onTimer = true) {
        auto balance = ShippedBalance();
        balance->Levels.at(0).EnemiesWaves = std::move(waves);
        balance->NextEnemyWaveOnTimer = onTimer;
        for (auto& level : balance->PlayerTower->Levels) {
            level.Health = 1000000;
        }
        return balance;
    }

    void BootBattle(std::shared_ptr<GameBalance> balance = nullptr, int savedLevel = 0) {
        Boot(std::move(balance), savedLevel);
        auto& bus = Project<Velto::GlobalGameEventBus>();
        for (const GameEvent e : EnumMembers<GameEvent>::Values) {
            bus.SubscribeTo(e, Velto::GlobalGameEventBus::Handler::Make(
                                   this, 1, [this](GameEvent heard, const std::any& payload) {
                                       std::string entry(Velto::GameEventName(heard));
                                       if (const auto* number = std::any_cast<std::int32_t>(&payload)) {
                                           entry += "(" + std::to_string(*number) + ")";
                                       }
                                       timed.emplace_back(entry, engine::Time::time());
                                   }));
        }
        Players().SetScreens(&screens);
        if (savedLevel > 0) {
            PressStart();
        }
        // The round opens with an offer that pauses it; these tests place their dice themselves.
        DeclineOffer();
        battleStart = engine::Time::time();
    }

    PlayersContainer& Players() { return SceneService<PlayersContainer>(); }
    // The project's advertising service (nothing available unless set) and the scene's wrapper over it.
    engine::services::LocalAdvertisingService& Ads() {
        return Project<engine::services::LocalAdvertisingService>();
    }
    Velto::ZerboRewardInterHandler& Wrapper() { return SceneService<Velto::ZerboRewardInterHandler>(); }
    ResultOwnerSystem::ResultOwnersContainer& Board() {
        return SceneService<ResultOwnerSystem::ResultOwnersContainer>();
    }
    EnemyAI& Enemy() { return SceneService<EnemyAI>(); }
    MainTower& BlueTower() { return *Players().PlayerTower(); }
    MainTower& RedTower() { return *Players().EnemyTower(); }

    // A die placed on the board as a new-die card would place it.
    ResultOwnerSystem::ResultOwner& PlaceDie(int id) {
        Board().SpawnOwner(id);
        Rounds().AddDice(id);
        Board().TryDiceRequest(id);
        return *Board().GetOwner(id);
    }

    static void Kill(Unit& unit) { unit.Health()->Reduce(1.0e9f); }
    static void Fell(MainTower& tower) { tower.Health()->Reduce(1.0e12f); }

    // The game time (since the battle's start) of the first logged event of that name; -1 when none.
    float TimeOf(const std::string& name, int occurrence = 1) const {
        for (const auto& [entry, time] : timed) {
            if (entry == name && --occurrence == 0) {
                return time - battleStart;
            }
        }
        return -1.0f;
    }
    int CountOf(const std::string& name) const {
        int n = 0;
        for (const auto& [entry, time] : timed) {
            n += entry == name ? 1 : 0;
        }
        return n;
    }

    RecordingScreens screens;
    std::vector<std::pair<std::string, float>> timed;
    float battleStart = 0.0f;
};

}  // namespace players_test
