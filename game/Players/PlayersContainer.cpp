/*
 * Builds the two towers, hands them to the player and the enemy side, and turns what happens to
 * them into experience, a win, a loss or a revive. Construct supplies the services, Init makes the
 * towers, PreActivate sets the level, and Activate and Deactivate bracket the battle. When the
 * player's tower falls, the round is either lost or put on hold by an offer, which the screens or
 * the advertising service answer through GetReward or LevelLose. _reviveOffered marks an open
 * offer and _usedRevive a spent one; Activate clears both.
 */
#include "game/Players/PlayersContainer.h"

#include "engine/di/Container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Creators/TowerCreator.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/IPlayersScreens.h"
#include "game/Players/Player.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Unit.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/ads/ZerboRewardInterHandler.h"

void PlayersContainer::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
    // Advertising is optional: while there is none, the player's fall loses the round without an
    // offer.
    if (container.HasRegistration<Velto::ZerboRewardInterHandler>()) {
        SetRewardAdvertising(&container.Resolve<Velto::ZerboRewardInterHandler>());
    }
}

void PlayersContainer::SetRewardAdvertising(Velto::ZerboRewardInterHandler* advertising) {
    // The old service's handlers come off first, so a replaced service can no longer answer for
    // this round. Passing null just unsubscribes.
    if (_rewardAdvertising != nullptr) {
        _rewardAdvertising->RewardCloset().Remove(_rewardClosetHandler);
        _rewardAdvertising->Service().RewardedFailed().Remove(_showFailedHandler);
    }
    _rewardAdvertising = advertising;
    if (_rewardAdvertising != nullptr) {
        _rewardClosetHandler = _rewardAdvertising->RewardCloset().Add([this] {
            // Rewards of other kinds of advertisement are ignored. If the screen and the service
            // both report the same revive, the check of _usedRevive in GetReward lets only the
            // first through.
            if (_rewardAdvertising->CurrentShowVideoAdsType() == Velto::AdsType::RevivePlayer) {
                GetReward();
            }
        });
        _showFailedHandler = _rewardAdvertising->Service().RewardedFailed().Add(
            [this](const Velto::ZerboRewardInterHandler::AdRecord& ad) {
                // The failure notice carries a record and not a type, so the revive is recognised
                // by its placement name.
                if (ad.placementName == _rewardAdvertising->PlacementName(Velto::AdsType::RevivePlayer)) {
                    LevelLose();
                }
            });
    }
}

void PlayersContainer::Construct(Level* level, EnemyAI* enemyAI, Player* player,
                                 Velto::Runeclash::Data::PlayerTowerConfig* playerTowerConfig,
                                 Velto::Runeclash::Data::PlayerSave* playerSave,
                                 Velto::Runeclash::Data::GameBalance* balance,
                                 Velto::DiceConfigsController* diceConfigsController,
                                 RoundDataManager* roundDataManager, Velto::GlobalGameEventBus* eventBus,
                                 UnitTemplateLibrary* unitTemplates) {
    _level = level;
    _enemyAI = enemyAI;
    _player = player;
    _playerTowerConfig = playerTowerConfig;
    _playerSave = playerSave;
    _balance = balance;
    _diceConfigsController = diceConfigsController;
    _roundDataManager = roundDataManager;
    _eventBus = eventBus;
    _unitTemplates = unitTemplates;
}

void PlayersContainer::SetScreens(IPlayersScreens* screens) {
    // Screens that are a component can be destroyed before this object. The raw pointer then still
    // looks set while the component reference gives null, and their events must not be touched.
    const bool gone = _screens != nullptr && _screensIsComponent && _screensComponent.Get() == nullptr;
    if (_screens != nullptr && !gone) {
        _screens->RewardGeted().Remove(_rewardGetedHandler);
        _screens->OnClickCloseButton().Remove(_closeHandler);
    }
    _screens = screens;
    _screensComponent = dynamic_cast<engine::Component*>(screens);
    // Remembered apart from the reference, because a null reference alone cannot tell screens that
    // were never a component from ones since destroyed.
    _screensIsComponent = _screensComponent.Get() != nullptr;
    // An offer shown on the old screens cannot be answered on the new ones.
    _reviveOffered = false;
    if (_screens != nullptr) {
        _rewardGetedHandler = _screens->RewardGeted().Add([this] {
            if (_reviveOffered) {
                GetReward();
            }
        });
        _closeHandler = _screens->OnClickCloseButton().Add([this] { OnReviveDeclined(); });
    }
}

void PlayersContainer::OnReviveDeclined() {
    if (!_reviveOffered) {
        return;  // no offer open: a late or repeated answer must not touch a round it was not made for
    }
    // Closed before the loss, so a second press of the button finds no offer.
    _reviveOffered = false;
    LevelLose();
}

void PlayersContainer::Awake() {
    // Without a bus the flag stays false, which also keeps DropSubscriptions from using a null
    // bus. With one, a repeated Awake does not subscribe twice.
    if (_eventBus != nullptr && !_busSubscribed) {
        _eventBus->SubscribeTo(Velto::GameEvent::RoundEnded, this, &PlayersContainer::ClearUnit);
        _busSubscribed = true;
    }
}

int PlayersContainer::LevelIndex() const {
    // A saved level past the end plays the last one: with 5 levels, a saved 7 gives index 4. The
    // max keeps the upper bound at 0 for an empty list, since clamp must not get a bound below its
    // lower one.
    const int last = std::max(0, static_cast<int>(_balance->Levels.size()) - 1);
    return std::clamp(_playerSave->GetCurrentLevel(), 0, last);
}

void PlayersContainer::Init(Velto::Runeclash::Data::LevelVisualConfig* levelVisualConfig,
                            ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer) {
    TowerCreator creator;
    _levelVisualConfig = levelVisualConfig;
    _resultOwnersContainer = resultOwnersContainer;

    // Both towers must exist before either side is initialised, as each side is given the other's
    // tower as its enemy.
    _playerTower = &creator.Create(_playerTowerPrefab, &transform());
    _playerTower->transform().SetPosition(_playerSpawnPoint->position());
    _enemyTower = &creator.Create(_enemyTowerPrefab, &transform());
    PlaceEnemyTower();

    _player->Init(_playerTower, _enemyTower, _playerTowerConfig, _playerSave, _healthBarsContainer,
                  _selectedSkillsManager);

    const int i = LevelIndex();
    const auto& towers = levelVisualConfig->EnemyTowers;
    // There may be fewer towers than levels, and the last tower then serves the rest: with 3
    // towers, level index 5 takes tower 2.
    const int towerIndex = std::min(i, static_cast<int>(towers.size()) - 1);
    // Has to come before the enemy side's Init, which passes the manager on to the red tower.
    _enemyAI->SetSelectedSkillsManager(_selectedSkillsManager);
    _enemyAI->Init(levelVisualConfig, _enemyTower, _playerTower,
                   _level->LevelBalances().at(static_cast<std::size_t>(i)),
                   towers.at(static_cast<std::size_t>(towerIndex)).Health, _healthBarsContainer);

    _player->InitHealthBar();
    _enemyAI->InitHealthBar();
    // Subscribed after both towers have their health, so nothing raised during the setup counts as
    // a fall. The handlers are kept for DropSubscriptions to remove.
    _playerDiedHandler = _playerTower->Died().Add([this](BaseTower& tower) { OnPlayerTowerDied(tower); });
    _enemyUnitDiedHandler = _enemyTower->UnitDied().Add([this](Unit& unit) { OnEnemyDied(unit); });
    _enemyDiedHandler = _enemyTower->Died().Add([this](BaseTower& tower) { OnEnemyTowerDied(tower); });
}

void PlayersContainer::PlaceEnemyTower() {
    _enemyTower->transform().SetLocalPosition(_enemySpawnPoint->position());
    _enemyTower->transform().SetLocalRotation(_enemySpawnPoint->localRotation());
}

void PlayersContainer::PreActivate() {
    const int i = LevelIndex();
    // The waves and the index come from the same clamped level, so the health factor belongs to
    // the waves being played.
    _enemyAI->SetLevel(_level->LevelBalances().at(static_cast<std::size_t>(i)), i);
    _enemyAI->PreActivate();
    _player->PreActivate();
}

void PlayersContainer::Restart() {
    PlaceEnemyTower();
    _player->RestartTower();
    _enemyAI->RestartTower();
}

void PlayersContainer::Activate() {
    // Registration opens before the wave task starts, so both towers can take units by the time
    // the first wave comes.
    _playerTower->SetIsCanRegisterUnits(true);
    _enemyTower->SetIsCanRegisterUnits(true);
    _enemyAI->Activate();
    _player->Activate();
    _usedRevive = false;
    _reviveOffered = false;
}

void PlayersContainer::Deactivate() {
    _playerTower->SetIsCanRegisterUnits(false);
    _enemyTower->SetIsCanRegisterUnits(false);
    _enemyAI->Deactivate();
    if (_healthBarsContainer != nullptr) {
        _healthBarsContainer->Deactivate();
    }
    _player->Deactivate();
    _reviveOffered = false;  // the round is over: its offer can no longer lose it
}

// The factor applies to enemy deaths until ClearUnit sets it back to 1 at the round's end and
// turns the feedback object on again.
void PlayersContainer::SetRatio(float value) {
    _ratioReward = value;
    if (_screens != nullptr) {
        _screens->EnabledObjectSkillFeedback(false);
    }
}

void PlayersContainer::LevelLose() {
    // The callers are plain event handlers that cannot await, so the task is left to run on its
    // own.
    _level->Lose().Forget();
}

// Awake may subscribe this before Init has made the towers, hence the null checks.
void PlayersContainer::ClearUnit(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    if (_playerTower != nullptr) {
        _playerTower->RemoveAllUnits();
    }
    if (_enemyTower != nullptr) {
        _enemyTower->RemoveAllUnits();
    }
    _ratioReward = 1.0f;
    if (_screens != nullptr) {
        _screens->EnabledObjectSkillFeedback(true);
    }
}

void PlayersContainer::OnEnemyDied(Unit& unit) {
    // Enemies that die while the player's tower is down earn nothing.
    if (_playerTower->Health()->CurrentHealth() <= 0.0f) {
        return;
    }
    // With a ratio of 1.5, a reward of 3 gives 4.5 and adds 4, while a reward of 5 gives 7.5 and
    // adds 8.
    const float value = _ratioReward * static_cast<float>(unit.RewardExp());
    if (value > 0.0f) {
        // Halves go to the even neighbour (the default rounding mode).
        _roundDataManager->AddExp(static_cast<int>(std::nearbyint(value)));
    }
}

void PlayersContainer::OnPlayerTowerDied(BaseTower& /*tower*/) {
    // The wave counter rises when a wave spawns, so no revive is offered once the last wave is
    // out: with 5 waves, a fall during the fourth may get an offer, and a fall during the fifth
    // loses at once.
    const bool offered = !_usedRevive && _enemyAI->CurrentWave() < _enemyAI->WavesCount() &&
                         _rewardAdvertising != nullptr && _rewardAdvertising->CheckRewardAdAvailable() &&
                         _screens != nullptr;
    if (offered) {
        _reviveOffered = true;
        _screens->ShowRevive();
        return;
    }
    // Reached when any one of the conditions fails, so a second fall after a revive ends the
    // round.
    LevelLose();
}

void PlayersContainer::OnEnemyTowerDied(BaseTower& /*tower*/) {
    _level->Win().Forget();
}

void PlayersContainer::GetReward() {
    if (_usedRevive) {
        return;  // one revive per round
    }
    // Both flags are set before the work starts: a repeated reward finds the revive spent, and a
    // late press of the close button finds no offer to decline.
    _usedRevive = true;
    _reviveOffered = false;
    // With the enemies gone, a wave still being waited on counts as cleared. The wave task, which
    // holds while the player's tower is down, goes on once Restart below stands it up.
    _enemyTower->RemoveAllUnits();
    // A unit still on the field (landed from a late trail) keeps its bar; none is made again.
    if (_healthBarsContainer != nullptr) {
        _healthBarsContainer->DeactivateOffField();
    }
    _playerTower->Restart();
    _playerTower->InitHealthbar(true);
    _playerTower->HealthBarVisible(true);
    // Restart gave full health, so this leaves half: a tower of 200 comes back with 100.
    _playerTower->Health()->Reduce(_playerTower->Health()->CurrentHealth() / 2.0f);

    int sent = 0;
    // The const reference keeps the temporary vector alive to the end of the method.
    const auto& holders = _resultOwnersContainer != nullptr ? _resultOwnersContainer->GetResultOwners()
                                                            : std::vector<ResultOwnerSystem::ResultOwner*>{};
    if (!holders.empty()) {
        ResultOwnerSystem::ResultOwner& holder = *holders.back();
        holder.Restart();
        // A holder without a configuration is looked up as die 0.
        const int diceId = holder.Config() != nullptr ? holder.Config()->DiceId() : 0;
        const auto config = _diceConfigsController->GetCurrentDiceConfigById(diceId);
        // The reinforcements are the first unit listed for the last holder's die. If the
        // configuration or its units are missing, none are sent, but the revive still stands and
        // Revived reports 0.
        if (config && config->DiceUnitsConfig && !config->DiceUnitsConfig->Units.empty()) {
            const std::string& prefab = config->DiceUnitsConfig->Units.front().UnitPrefab;
            _playerTower->SpawnUnit(_unitTemplates->Get(prefab), kReviveUnitsCount,
                                    _unitTemplates->DefaultStats(prefab), &holder);
            sent = kReviveUnitsCount;
        }
    }
    if (_screens != nullptr) {
        _screens->ShowBattle();
    }
    // Raised last, when the tower, its units and the battle screen are in place.
    Revived.Invoke(sent);
}

// The handlers capture this object, so they must come off everything that may outlive it. Passing
// null to the two setters runs just their unsubscribing half.
void PlayersContainer::DropSubscriptions() {
    if (_busSubscribed) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundEnded, this, &PlayersContainer::ClearUnit);
        _busSubscribed = false;
    }
    SetScreens(nullptr);
    SetRewardAdvertising(nullptr);
    if (_playerTower != nullptr) {
        _playerTower->Died().Remove(_playerDiedHandler);
    }
    if (_enemyTower != nullptr) {
        _enemyTower->UnitDied().Remove(_enemyUnitDiedHandler);
        _enemyTower->Died().Remove(_enemyDiedHandler);
    }
}

void PlayersContainer::OnDestroy() {
    // Null when the object goes before Construct ran. The waves are stopped first, so the task
    // does not go on spawning for a container that no longer listens.
    if (_enemyAI != nullptr) {
        _enemyAI->Deactivate();
    }
    DropSubscriptions();
}
