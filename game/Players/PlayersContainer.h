#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "game/Level/IRoundPlayers.h"
#include "game/Utils/GameEvent.h"

namespace engine {
class Transform;
}
namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
class ZerboRewardInterHandler;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class GameBalance;
class LevelVisualConfig;
class PlayerSave;
class PlayerTowerConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
class BaseTower;
class EnemyAI;
class HealthBarsContainer;
class IPlayersScreens;
class Level;
class MainTower;
class Player;
class RoundDataManager;
class Unit;
class UnitTemplateLibrary;

// The two sides of the battlefield: it makes both towers once, drives the blue side (Player) and the red side
// (EnemyAI) with the round, turns enemy kills into round experience, and when the player's tower falls either
// offers the revive or loses the round. The revive: the player's tower at half health, the enemy's units
// gone, ten units of the last die's first unit kind.
class PlayersContainer final : public engine::Component,
                               public IRoundPlayers,
                               public engine::di::IInjectable {
public:
    static constexpr int kReviveUnitsCount = 10;

    PlayersContainer() = default;

    // Runs the injection method below (its collaborators are resolved where they are complete).
    void InjectFrom(engine::di::Container& container) override;

    void Construct(Level* level, EnemyAI* enemyAI, Player* player,
                   Velto::Runeclash::Data::PlayerTowerConfig* playerTowerConfig,
                   Velto::Runeclash::Data::PlayerSave* playerSave,
                   Velto::Runeclash::Data::GameBalance* balance,
                   Velto::DiceConfigsController* diceConfigsController, RoundDataManager* roundDataManager,
                   Velto::GlobalGameEventBus* eventBus, UnitTemplateLibrary* unitTemplates);
    // Collaborators that join later; each is optional. Without screens or the advertising wrapper the revive
    // cannot be offered. Screens that are a scene component may go before this container (scene teardown);
    // their subscriptions are then not touched again. The wrapper's RewardCloset revives when its current
    // placement is the revive's; the service's failed show under the revive's placement loses the round.
    void SetScreens(IPlayersScreens* screens);
    void SetRewardAdvertising(Velto::ZerboRewardInterHandler* advertising);
    void SetHealthBarsContainer(HealthBarsContainer* container) { _healthBarsContainer = container; }
    void SetSelectedSkillsManager(Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills) {
        _selectedSkillsManager = skills;
    }

    // Once, by the entry point: both towers made and both sides initialised.
    void Init(Velto::Runeclash::Data::LevelVisualConfig* levelVisualConfig,
              ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer);

    // --- IRoundPlayers ---
    void PreActivate() override;
    void Restart() override;
    void Activate() override;
    void Deactivate() override;

    // A board-wide skill's multiplier of the experience enemy kills give.
    void SetRatio(float value);
    // Starts the round's loss (not awaited).
    void LevelLose();
    // The revive; at most once per round (a later call does nothing).
    void GetReward();
    // Raised at the end of each revive, with the number of units it sent (0 without a die on the board).
    engine::Event<int> Revived;

    Player* GetPlayer() const { return _player; }
    EnemyAI* GetEnemyAI() const { return _enemyAI; }
    MainTower* PlayerTower() const { return _playerTower; }
    MainTower* EnemyTower() const { return _enemyTower; }
    bool UsedRevive() const { return _usedRevive; }
    // The revive screen is shown and has not been answered; its answers count only then.
    bool ReviveOffered() const { return _reviveOffered; }
    float RatioReward() const { return _ratioReward; }
    // The level index whose waves are played: the saved level, at most the last level.
    int LevelIndex() const;

    void Awake() override;
    void OnDestroy() override;

    // Authored.
    engine::Transform* _playerSpawnPoint = nullptr;
    engine::Transform* _enemySpawnPoint = nullptr;
    engine::TemplateRef<MainTower> _playerTowerPrefab;
    engine::TemplateRef<MainTower> _enemyTowerPrefab;

private:
    void PlaceEnemyTower();
    void ClearUnit(Velto::GameEvent e, const std::any& payload);
    void OnPlayerTowerDied(BaseTower& tower);
    void OnEnemyDied(Unit& unit);
    void OnEnemyTowerDied(BaseTower& tower);
    void DropSubscriptions();
    void OnReviveDeclined();

    Level* _level = nullptr;
    EnemyAI* _enemyAI = nullptr;
    Player* _player = nullptr;
    IPlayersScreens* _screens = nullptr;
    engine::Ref<engine::Component> _screensComponent;  // set when the screens are a scene component
    bool _screensIsComponent = false;
    Velto::ZerboRewardInterHandler* _rewardAdvertising = nullptr;
    HealthBarsContainer* _healthBarsContainer = nullptr;
    Velto::Runeclash::Data::LevelVisualConfig* _levelVisualConfig = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _resultOwnersContainer = nullptr;
    MainTower* _playerTower = nullptr;
    MainTower* _enemyTower = nullptr;
    bool _usedRevive = false;
    bool _reviveOffered = false;
    float _ratioReward = 1.0f;

    Velto::Runeclash::Data::PlayerTowerConfig* _playerTowerConfig = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::Runeclash::Data::GameBalance* _balance = nullptr;
    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    RoundDataManager* _roundDataManager = nullptr;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    UnitTemplateLibrary* _unitTemplates = nullptr;

    bool _busSubscribed = false;
    engine::EventHandlerId _rewardGetedHandler = 0;
    engine::EventHandlerId _closeHandler = 0;
    engine::EventHandlerId _rewardClosetHandler = 0;
    engine::EventHandlerId _showFailedHandler = 0;
    engine::EventHandlerId _playerDiedHandler = 0;
    engine::EventHandlerId _enemyUnitDiedHandler = 0;
    engine::EventHandlerId _enemyDiedHandler = 0;
};
