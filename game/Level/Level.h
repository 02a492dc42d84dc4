#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Configs/Cube/DiceLvlReseter.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/IRoundPlayers.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Velto_Runeclash::RoundReward {
class RoundRewardStarter;
}

// The round flow of one game scene: unlocks dice by level, readies a round, starts its battle, and ends it as
// won or lost one second of game time after a tower falls. Collaborators are taken unchecked.
class Level {
public:
    // Between a tower's fall and the end of the round, in milliseconds of game time.
    static constexpr int kEndEnjoyExplosionMS = 1000;

    // Stores the collaborators and gives the player every die that the saved level has reached.
    void Construct(Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::PlayerSave* playerSave,
                   Velto::Runeclash::Data::GameBalance* balance, IRoundPlayers* playersContainer,
                   RoundDataManager* roundDataManager, Velto::DiceLvlReseter* diceLvlReseter);

    // Called once by the entry point: the era looks and the level list. Builds the first environment
    // template (when one of that name exists) and dresses it for the player's era.
    void Init(Velto::Runeclash::Data::LevelVisualConfig* levelConfig,
              const std::vector<Velto::Runeclash::Data::LevelBalanceData>& levelBalanceConfigs);

    // Readies the first round when none is under way; on the very first level the battle starts at once.
    void Start();
    // Readies a new round at the current level (the lobby's start button, right before StartBattle).
    void Restart();
    // Starts the battle of a ready round; does nothing otherwise.
    void StartBattle();
    // The round rewards' battle-start step (the game scene's installer sets it); none skips it.
    void SetRoundRewardStarter(Velto::Velto_Runeclash::RoundReward::RoundRewardStarter* starter) {
        _roundRewardStarter = starter;
    }

    // Started and not awaited when the enemy tower falls or the round is lost. The first of the two whose
    // wait finishes ends the round; the other then does nothing. A request belongs to the round it was made
    // in: once a new round has been readied, a request still waiting from the last one does nothing.
    engine::async::Task<> Win();
    engine::async::Task<> Lose();

    // Does nothing (the debug level drop-down calls it).
    void ChangeDebugLevel(int newLevel);

    const std::vector<Velto::Runeclash::Data::LevelBalanceData>& LevelBalances() const {
        return _levelBalances;
    }
    Velto::Runeclash::Data::LevelVisualConfig* LevelConfig() const { return _levelConfig; }
    // The environment built by Init; none when no template of the first name exists.
    engine::GameObject* Environment() const { return _environment.Get(); }

    // Set when a won round moved the player into a new era; the screen shell reads and clears it.
    bool IsActiveTransitionAge() const { return _isActiveTransitionAge; }
    void SetIsActiveTransitionAge(bool value) { _isActiveTransitionAge = value; }

    // The scene's scope ends: pending round ends are dropped, so they never reach a level that is gone.
    void Dispose();

private:
    void UnlockDiceByLevel();
    void InitNewRound();
    void UpdateMonetization();
    void SwitchEnvironment();
    engine::async::Task<> EndRoundAfterDelay(bool isWin);

    Velto::GlobalGameEventBus* _eventBus = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::Runeclash::Data::GameBalance* _balance = nullptr;
    IRoundPlayers* _playersContainer = nullptr;
    RoundDataManager* _roundDataManager = nullptr;
    Velto::DiceLvlReseter* _diceLvlReseter = nullptr;
    Velto::Velto_Runeclash::RoundReward::RoundRewardStarter* _roundRewardStarter = nullptr;

    Velto::Runeclash::Data::LevelVisualConfig* _levelConfig = nullptr;
    std::vector<Velto::Runeclash::Data::LevelBalanceData> _levelBalances;
    engine::Ref<engine::GameObject> _environment;
    bool _isActiveTransitionAge = false;
    // Counts the rounds readied in this scene, so that an end request knows its own round.
    std::uint64_t _roundNumber = 0;
    engine::async::CancellationTokenSource _lifetime;
};
