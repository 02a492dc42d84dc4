#pragma once

#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundData.h"
#include "game/Plugins/Utility/RoundDataManagerBase.h"
#include "game/Utils/GlobalGameEventBus.h"

// The current round for the whole application: its data and state, the in-round experience bar whose
// level-ups ask for upgrade offers, and the round's announcements on the bus. Collaborators are taken
// unchecked.
class RoundDataManager : public Velto::Utility::RoundDataManagerBase<RoundData> {
public:
    // The bar moves towards the gathered experience by at most this much per second of game time.
    static constexpr float kProgressPerSecond = 30.0f;

    using Inject = engine::di::Args<Velto::GlobalGameEventBus*, Velto::Runeclash::Data::GameBalance*,
                                    Velto::Runeclash::Data::PlayerSave*>;

    RoundDataManager(Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::GameBalance* balance,
                     Velto::Runeclash::Data::PlayerSave* playerSave);

    // Cube when a round starts, Classic or Special at each in-round level-up.
    engine::Event<Velto::TypeTriggerUpgrade> UpgradeReached;

    // A ready round starts playing (any other state is kept); in every case the experience loop starts,
    // RoundStarted is published and UpgradeReached(Cube) raised.
    void StartRound() override;
    // Publishes RoundPauseSet with the new flag when it changed.
    bool SetPauseRound(bool isPaused) override;
    // Ended with the result, the experience loop cancelled, RoundEnded published with the win flag.
    void EndRound(bool isWin) override;

    // Amounts of 0 or less are ignored.
    void AddExp(int amount);
    // Ignored when the die is already on the board this round.
    void AddDice(int diceId);
    bool HasDice(int diceId) const;
    std::vector<int> GetBoardDiceIds() const;
    // The owned dice, in the order of the dice configurations (the balance's dice list).
    std::vector<int> GetUnlockedDiceIds() const;
    // The owned dice not yet on the board this round, in configuration order; none once as many dice have
    // been brought in this round as the board has spots.
    std::vector<int> GetAvailableDiceIds(int ownerCountForBattle, int boardSpotCount) const;

    bool UseTutorUpgrade() const { return _useTutorUpgrade; }

private:
    engine::async::Task<> UpdateRound();
    int ExpCapOf(int battleLevel) const;

    Velto::GlobalGameEventBus* _eventBus;
    Velto::Runeclash::Data::GameBalance* _balance;
    Velto::Runeclash::Data::PlayerSave* _playerSave;
    engine::async::CancellationTokenSource _tokenSource;
    bool _useTutorUpgrade = false;  // the one Special offer of the run has been made
};
