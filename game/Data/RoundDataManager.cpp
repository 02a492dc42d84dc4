/*
 * Drives a round from start to end: StartRound launches a per-frame coroutine that moves Progress
 * towards Exp, and a level-up comes when the moving bar, not the gathered total, reaches ExpCap.
 * AddExp just raises Exp and leaves the levelling to that coroutine. The dice queries combine the
 * balance's list, the player's save and the round's board list. The start, pause and end overrides
 * call the base first, so bus listeners run after the base has handled the change.
 */
#include "game/Data/RoundDataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"

using Velto::GameEvent;
using Velto::TypeTriggerUpgrade;
using Velto::Utility::RoundState;

namespace {

// Snaps to the target once it is within reach, so the value cannot overshoot and swing around it:
// from 10 towards 10.3 with a step of 0.5 the result is 10.3, not 10.5.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

RoundDataManager::RoundDataManager(Velto::GlobalGameEventBus* eventBus,
                                   Velto::Runeclash::Data::GameBalance* balance,
                                   Velto::Runeclash::Data::PlayerSave* playerSave)
    : _eventBus(eventBus), _balance(balance), _playerSave(playerSave) {}

void RoundDataManager::StartRound() {
    // Must come before UpdateRound, whose loop runs only while the state is Playing.
    RoundDataManagerBase::StartRound();
    UpdateRound().Forget();
    _eventBus->DispatchEvent(GameEvent::RoundStarted);
    UpgradeReached.Invoke(TypeTriggerUpgrade::Cube);
}

bool RoundDataManager::SetPauseRound(bool isPaused) {
    if (!RoundDataManagerBase::SetPauseRound(isPaused)) {
        return false;
    }
    _eventBus->DispatchEvent(GameEvent::RoundPauseSet, isPaused);
    return true;
}

void RoundDataManager::EndRound(bool isWin) {
    RoundDataManagerBase::EndRound(isWin);
    _tokenSource.Cancel();
    _eventBus->DispatchEvent(GameEvent::RoundEnded, isWin);
}

void RoundDataManager::AddExp(int amount) {
    if (amount > 0) {
        CurrentRound().Exp += amount;
    }
}

void RoundDataManager::AddDice(int diceId) {
    if (!HasDice(diceId)) {
        CurrentRound().DiceIds.push_back(diceId);
    }
}

bool RoundDataManager::HasDice(int diceId) const {
    const std::vector<int>& ids = CurrentRound().DiceIds;
    return std::find(ids.begin(), ids.end(), diceId) != ids.end();
}

std::vector<int> RoundDataManager::GetBoardDiceIds() const {
    return CurrentRound().DiceIds;
}

std::vector<int> RoundDataManager::GetUnlockedDiceIds() const {
    // The dice configurations hold one entry per balance die, in the balance's order, so the balance's list
    // gives the same ids in the same order without reaching into the game scene from this project service.
    std::vector<int> ids;
    for (const auto& die : _balance->DiceIds) {
        if (_playerSave->HasDice(die.Id)) {
            ids.push_back(die.Id);
        }
    }
    return ids;
}

// With 4 dice brought in, 5 spots, owned dice 1, 2, 3 and die 2 on the board, the result is 1, 3;
// with 5 brought in it is empty.
std::vector<int> RoundDataManager::GetAvailableDiceIds(int ownerCountForBattle, int boardSpotCount) const {
    std::vector<int> ids;
    if (ownerCountForBattle >= boardSpotCount) {
        return ids;
    }
    for (int id : GetUnlockedDiceIds()) {
        if (!HasDice(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

int RoundDataManager::ExpCapOf(int battleLevel) const {
    return _balance->BattleExpLevels->GetByBattleLvl(battleLevel).ExpCap;
}

engine::async::Task<> RoundDataManager::UpdateRound() {
    {
        // The block confines this reference to the setup, so it cannot be used after a wait, when
        // the round may be another one.
        RoundData& round = CurrentRound();
        round.Progress = 0.0f;
        round.Exp = 0;
        round.ExpCap = ExpCapOf(round.Level);
    }
    // EndRound leaves the former source cancelled, so each start takes a new one.
    _tokenSource = engine::async::CancellationTokenSource();
    const engine::async::CancellationToken token = _tokenSource.Token();

    // The round is read afresh each frame: a handler of UpgradeReached may end it or start another.
    while (CurrentRound().State() == RoundState::Playing) {
        RoundData& round = CurrentRound();
        // Game time: the bar stands still while the time scale is 0.
        round.Progress = MoveTowards(round.Progress, static_cast<float>(round.Exp),
                                     kProgressPerSecond * engine::Time::deltaTime());
        // With a cap of 10, Exp 25 and frames of 1/60 s, the bar gains 0.5 a frame and fills after
        // 20 frames; the 15 points left over are dropped, so this gives one level, not two.
        if (round.Progress >= static_cast<float>(round.ExpCap)) {
            round.Progress = 0.0f;
            round.Exp = 0;  // experience beyond the cap is lost
            round.Level += 1;
            // The new level, empty bar and new cap are in place before UpgradeReached is raised,
            // so handlers see the finished level-up. The reference is not used after the event,
            // since a handler may replace the round.
            round.ExpCap = ExpCapOf(round.Level);
            // At player level 2 the first in-round level-up raises Special and later ones Classic.
            // StartRound does not reset the flag, so a further round on this manager gets no
            // second Special.
            if (_playerSave->GetCurrentLevel() == 2 && !_useTutorUpgrade) {
                _useTutorUpgrade = true;
                UpgradeReached.Invoke(TypeTriggerUpgrade::Special);
            } else {
                UpgradeReached.Invoke(TypeTriggerUpgrade::Classic);
            }
        }
        co_await engine::async::AwaitNextFrame(token);
    }
}
