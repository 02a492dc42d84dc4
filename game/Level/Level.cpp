/*
 * Moves a round through the states kept by RoundDataManager: Start or Restart readies it,
 * StartBattle runs it, and Win or Lose ends it after a wait. Construct must come first, because
 * the other steps use its pointers unchecked. _roundNumber ties a waiting end request to its
 * round, and the token from _lifetime lets Dispose drop the wait.
 */
#include "game/Level/Level.h"

#include "engine/async/Waits.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/RoundReward/RoundRewardStarter.h"

using Velto::GameEvent;
using Velto::Utility::RoundState;

void Level::Construct(Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::PlayerSave* playerSave,
                      Velto::Runeclash::Data::GameBalance* balance, IRoundPlayers* playersContainer,
                      RoundDataManager* roundDataManager, Velto::DiceLvlReseter* diceLvlReseter) {
    _eventBus = eventBus;
    _playerSave = playerSave;
    _balance = balance;
    _playersContainer = playersContainer;
    _roundDataManager = roundDataManager;
    _diceLvlReseter = diceLvlReseter;
    // Last, because it reads the save and the balance stored above.
    UnlockDiceByLevel();
}

void Level::UnlockDiceByLevel() {
    const int level = _playerSave->GetCurrentLevel();
    for (const auto& die : _balance->DiceIds) {
        // A die with AvailableAfterLevel 3 is added from saved level 3 upwards. Owned dice are
        // skipped, so running this again adds nothing twice.
        if (!_playerSave->HasDice(die.Id) && level >= die.AvailableAfterLevel) {
            _playerSave->AddDice(die.Id);
        }
    }
}

void Level::Init(Velto::Runeclash::Data::LevelVisualConfig* levelConfig,
                 const std::vector<Velto::Runeclash::Data::LevelBalanceData>& levelBalanceConfigs) {
    _levelConfig = levelConfig;
    _levelBalances = levelBalanceConfigs;
    if (_levelConfig != nullptr && !_levelConfig->Environments.empty()) {
        // Scenery is authored data: a build without it plays on a bare field.
        if (const auto* scenery =
                engine::Resources::Load<engine::Template>(_levelConfig->Environments.front())) {
            _environment = &engine::Instantiate(*scenery);
        }
    }
    SwitchEnvironment();
}

void Level::Start() {
    const RoundState state = _roundDataManager->CurrentRound().State();
    if (state != RoundState::None && state != RoundState::Ended) {
        return;
    }
    InitNewRound();
    _roundDataManager->MarkReadyToStart();
    _eventBus->DispatchEvent(GameEvent::RoundReady);
    UpdateMonetization();
    // Level 0 goes straight into battle, which needs the ready mark made above; at other levels
    // the round waits for a StartBattle call.
    if (_playerSave->GetCurrentLevel() == 0) {
        StartBattle();
    }
}

void Level::Restart() {
    UpdateMonetization();
    // The waves and towers are prepared and reset before RoundReady goes out, so its listeners
    // find both sides in place.
    _playersContainer->PreActivate();
    InitNewRound();
    _playersContainer->Restart();
    _roundDataManager->MarkReadyToStart();
    _eventBus->DispatchEvent(GameEvent::RoundReady);
}

void Level::InitNewRound() {
    // Read before the manager's call, which may replace the round and with it the state that
    // decides the count.
    const RoundState state = _roundDataManager->CurrentRound().State();
    _roundDataManager->InitNewRound();
    // The manager keeps a round that is being played; any other is replaced by a fresh one.
    if (state != RoundState::Playing && state != RoundState::Paused) {
        ++_roundNumber;
    }
}

void Level::StartBattle() {
    if (_roundDataManager->CurrentRound().State() != RoundState::ReadyToStart) {
        return;
    }
    // 1: the round's rewards and rewarded currencies
    if (_roundRewardStarter != nullptr) {
        _roundRewardStarter->OnBattleStart();
    }
    // The last win may have reached a new era, so the scenery is dressed again before the round
    // starts.
    SwitchEnvironment();
    _roundDataManager->StartRound();
    _playersContainer->Activate();
}

engine::async::Task<> Level::Win() {
    return EndRoundAfterDelay(true);
}

engine::async::Task<> Level::Lose() {
    return EndRoundAfterDelay(false);
}

engine::async::Task<> Level::EndRoundAfterDelay(bool isWin) {
    if (_roundDataManager->CurrentRound().State() == RoundState::Ended) {
        co_return;
    }
    // Kept in the coroutine, since the member may move on during the wait: a request made in round
    // 5 gives up when it wakes in round 6.
    const std::uint64_t round = _roundNumber;
    co_await engine::async::DelayMs(kEndEnjoyExplosionMS, engine::async::DelayType::GameTime,
                                    _lifetime.Token());
    // Both towers may fall within the same second: the request whose wait finished first has ended it, and
    // the next round may already have been readied since.
    if (_roundNumber != round || _roundDataManager->CurrentRound().State() == RoundState::Ended) {
        co_return;
    }
    if (isWin) {
        const int level = _playerSave->GetCurrentLevel();
        // Taken before the level is raised, so that the comparison below can tell whether this win
        // crossed into a new era. The level and the era flag are both set before EndRound, so code
        // run by it sees the new values.
        const int eraBefore = _playerSave->GetIndexEnvironmentView();
        _playerSave->SetCurrentLevel(level + 1);
        if (_playerSave->GetIndexEnvironmentView() != eraBefore) {
            _isActiveTransitionAge = true;
            _diceLvlReseter->UpdateEvolutionAllDice();
        }
    }
    _roundDataManager->EndRound(isWin);
    // 6: the light-impact haptic (HapticManager.PlayLightHaptic) joins here with sound and haptics.
    _playersContainer->Deactivate();
}

void Level::ChangeDebugLevel(int /*newLevel*/) {}

void Level::Dispose() {
    _lifetime.Cancel();
}

void Level::UpdateMonetization() {
    // Off at level 0. After the first win the level is 1, and the next Restart turns it on.
    _balance->UseMonetization = _playerSave->GetCurrentLevel() != 0;
}

void Level::SwitchEnvironment() {
    engine::GameObject* environment = _environment.Get();
    if (environment == nullptr) {
        return;
    }
    if (auto* switcher = environment->GetComponent<EnvironmentSwitcher>()) {
        switcher->SwitchToIndex(_playerSave->GetIndexEnvironmentView());
    }
}
