/*
 * Joins the blue tower to the player's input and passes the round's steps on to the tower. Init
 * must come first, since the other methods use its pointers mostly unchecked. The level and the
 * era's look are read from the save at each call, so a restart picks up whatever has changed
 * since.
 */
#include "game/Players/Player.h"

#include "game/Configs/Level/PlayerTowerConfig.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/Cube/ResultProperties.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"

Player::Player(UnitTemplateLibrary* unitTemplates) : _unitTemplates(unitTemplates) {}

// Defined here, where PlayerInput is a complete type, as the unique_ptr needs that to delete it.
Player::~Player() = default;

void Player::Init(MainTower* blue, MainTower* red, Velto::Runeclash::Data::PlayerTowerConfig* towerConfig,
                  Velto::Runeclash::Data::PlayerSave* playerSave, HealthBarsContainer* healthBarsContainer,
                  Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skillsManager) {
    _mainTowerBlue = blue;
    _mainTowerRed = red;
    _towerConfig = towerConfig;
    _playerSave = playerSave;
    _mainTowerBlue->Init(0, PlayerType::Blue, _mainTowerRed, skillsManager);
    _mainTowerBlue->InitTowerViewer(0);
    _mainTowerBlue->SetHeathBarContainer(healthBarsContainer);
    // A second Init keeps the first input, so pointers taken from Input() stay valid.
    if (!_playerInput) {
        _playerInput = std::make_unique<PlayerInput>();
    }
}

void Player::InitHealthBar() {
    const int level = _playerSave->GetCurrentLevel();
    // Upgraded first, so the tower has its real health and not the 0 from Init when the bar is
    // bound.
    _mainTowerBlue->Upgrade(static_cast<float>(_towerConfig->GetConfigByGameLavel(level).Health));
    _mainTowerBlue->InitHealthbar(true);
}

void Player::Activate() {
    _playerInput->Enable();
    _inputEnabled = true;
    _mainTowerBlue->HealthBarVisible(true);
}

void Player::Deactivate() {
    // There is no input before the first Init, and Deactivate may still be called then.
    if (_playerInput) {
        _playerInput->Disable();
    }
    _inputEnabled = false;
}

void Player::RestartTower() {
    _mainTowerBlue->Restart();
    InitHealthBar();
    _mainTowerBlue->InitTowerViewer(_playerSave->GetIndexEnvironmentView());
}

void Player::PreActivate() {
    _mainTowerBlue->Prepare();
}

void Player::SpawnUnit(const ResultOwnerSystem::ResultProperties& face,
                       ResultOwnerSystem::ResultOwner& holder,
                       const Velto::Runeclash::Data::UnitStats& stats) {
    // Such a face spawns nothing, and returning here keeps the library from being asked for a unit
    // the face does not name.
    if (!face.HasUnit() || face.Count() <= 0) {
        return;
    }
    _mainTowerBlue->SpawnUnit(_unitTemplates->Get(face.UnitPrefab()), face.Count(), stats, &holder);
}
