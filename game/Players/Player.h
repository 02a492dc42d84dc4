#pragma once

#include <memory>

#include "engine/di/Args.h"
#include "game/Configs/Units/UnitStats.h"

namespace Velto::Runeclash::Data {
class PlayerSave;
class PlayerTowerConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
namespace ResultOwnerSystem {
class ResultOwner;
class ResultProperties;
}  // namespace ResultOwnerSystem
class HealthBarsContainer;
class MainTower;
class PlayerInput;
class UnitTemplateLibrary;

// The blue side: the player's tower, which spawns the units of the dice's throws, and the player's input
// actions (made on the first Init, enabled while a battle runs).
class Player {
public:
    using Inject = engine::di::Args<UnitTemplateLibrary*>;

    explicit Player(UnitTemplateLibrary* unitTemplates);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The blue tower at health 0 (its real health comes from InitHealthBar), the red one as its enemy, look
    // 0.
    void Init(MainTower* blue, MainTower* red, Velto::Runeclash::Data::PlayerTowerConfig* towerConfig,
              Velto::Runeclash::Data::PlayerSave* playerSave, HealthBarsContainer* healthBarsContainer,
              Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skillsManager);
    // The tower's health of the saved level, and its bar bound in green.
    void InitHealthBar();
    // The input enabled and the tower's bar shown.
    void Activate();
    void Deactivate();
    // Full health, bar bound, the era's look.
    void RestartTower();
    // The intact model.
    void PreActivate();
    // The blue tower spawns the face's count of the face's unit with these statistics, from the holder.
    void SpawnUnit(const ResultOwnerSystem::ResultProperties& face, ResultOwnerSystem::ResultOwner& holder,
                   const Velto::Runeclash::Data::UnitStats& stats);

    MainTower* Tower() const { return _mainTowerBlue; }
    MainTower* EnemyTower() const { return _mainTowerRed; }
    PlayerInput* Input() const { return _playerInput.get(); }
    bool IsInputEnabled() const { return _inputEnabled; }

private:
    UnitTemplateLibrary* _unitTemplates;
    MainTower* _mainTowerBlue = nullptr;
    MainTower* _mainTowerRed = nullptr;
    Velto::Runeclash::Data::PlayerTowerConfig* _towerConfig = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    std::unique_ptr<PlayerInput> _playerInput;
    bool _inputEnabled = false;
};
