/*
 * Runs the test fight from its authored configuration. The container calls register and resolve
 * the services, then Start prepares skills and towers, subscribes to the towers' events and starts
 * one wave loop for each side. Those events keep the counts of living units, which the loops wait
 * on before they send the next wave. The first tower to fall sets the winner, cancels both loops
 * and raises the finished event. OnDestroy cancels the loops too and takes the event handlers off
 * again.
 */
#include "game/Arena/ArenaController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/services/IAnalyticsService.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/ISkillFactory.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillFactoryForTestArena.h"
#include "game/Skills/SkillManager.h"
#include "game/Templates/SceneUnitTemplates.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/Utils/GlobalGameEventBus.h"

using namespace Velto::Velto_Runeclash::Skills;

// Binds the services that InjectFrom resolves later. The factory and the template library are
// registered under their base types, so code that asks for ISkillFactory or UnitTemplateLibrary
// gets the arena's own versions.
void ArenaController::InstallBindings(engine::di::ContainerBuilder& builder) {
    builder.Register<PlayerInput>();
    builder.Register<SkillManager>();
    builder.Register<OpenSkillManager>();
    builder.Register<LevelSkillManager>();
    builder.RegisterAs<SkillFactoryForTestArena, ISkillFactory>();
    builder.Register<SelectedSkillsManager>();
    // The templates the waves name.
    builder.RegisterAs<SceneUnitTemplates, UnitTemplateLibrary>();
    builder.OnBuilt([](engine::di::Container&) {});
}

// The services are kept as plain pointers that this class does not own. This must run before
// Start, which uses the skill services and refuses to go on without the skill manager.
void ArenaController::InjectFrom(engine::di::Container& container) {
    _input = &container.Resolve<PlayerInput>();
    _selectedSkills = &container.Resolve<SelectedSkillsManager>();
    _skillManager = &container.Resolve<SkillManager>();
    _skillFactory = &container.Resolve<ISkillFactory>();
    _openSkillManager = &container.Resolve<OpenSkillManager>();
    _unitTemplates = &container.Resolve<UnitTemplateLibrary>();
}

// The order matters: skills are made before they are looked up by type, selected before the towers
// receive them, and the event handlers are in place before a loop can spawn a unit.
void ArenaController::Start() {
    MainTower* enemyTower = _enemyTower.Get();
    MainTower* playerTower = _playerTower.Get();
    if (enemyTower == nullptr || playerTower == nullptr || _skillManager == nullptr) {
        throw std::logic_error("ArenaController needs both towers and its scene's services");
    }
    // 1: every authored skill, made by the arena's factory.
    std::vector<std::shared_ptr<ISkill>> skills;
    for (const auto& spell : _spells) {
        if (spell != nullptr) {
            skills.push_back(_skillFactory->Create(*spell));
        }
    }
    _skillManager->AddSpell(skills);
    // 2: each listed skill opened at its level (1 to 5), then selected for both towers.
    for (const ArenaConfig::SkillParams& params : _config.UseSkillTypes) {
        // The configuration was checked against the balance's catalogue, but the skills here come
        // from the authored spell list. A type that is not in that list is skipped.
        std::shared_ptr<ISkill> skill = _skillManager->GetSpellByType(params.Type);
        if (skill == nullptr) {
            continue;
        }
        // A skill that is already open is not opened again, so listing the same type twice does
        // not add up the levels.
        if (!_openSkillManager->HasOpenSkill(skill->SkillConfig())) {
            // One call is made for each level: level 3 makes three calls, 9 is limited to five and
            // 0 is raised to one.
            const int level = std::clamp(params.Level, 1, 5);
            for (int i = 0; i < level; ++i) {
                _openSkillManager->AddOpenSkill(skill.get());
            }
        }
        _selectedSkills->AddSkill(skill);
    }
    // 3
    _tokenSourceFirst = engine::async::CancellationTokenSource();
    // Fresh sources are made before the loops take their tokens, so each loop holds the token that
    // OnTowerFell and OnDestroy cancel. Each side has its own source.
    _tokenSourceSecond = engine::async::CancellationTokenSource();
    if (_input != nullptr) {
        _input->Enable();
    }
    // 4
    enemyTower->Init(_config.HealthEnemyTower, PlayerType::Red, playerTower, _selectedSkills);
    // Each tower gets the other as its opponent, and both get the same selected skills manager,
    // which is how they share the skills.
    enemyTower->InitTowerViewer(0);
    playerTower->Init(_config.HealthPlayerTower, PlayerType::Blue, enemyTower, _selectedSkills);
    playerTower->InitTowerViewer(0);
    // 5: a side's living units are those its tower made (a refused spawn makes none) less those that died.
    _enemyHandlers = {enemyTower->UnitSpawned().Add([this](Unit&) { ++_amountUnitEnemy; }),
                      enemyTower->UnitDied().Add([this](Unit&) { --_amountUnitEnemy; }),
                      enemyTower->Died().Add([this](BaseTower&) { OnTowerFell(PlayerType::Red); })};
    _playerHandlers = {playerTower->UnitSpawned().Add([this](Unit&) { ++_amountUnitPlayer; }),
                       playerTower->UnitDied().Add([this](Unit&) { --_amountUnitPlayer; }),
                       playerTower->Died().Add([this](BaseTower&) { OnTowerFell(PlayerType::Blue); })};
    // Unit registration is switched on only after the handlers are added, so the living counts
    // start from zero with no spawn missed.
    enemyTower->SetIsCanRegisterUnits(true);
    playerTower->SetIsCanRegisterUnits(true);
    // 6
    if (_config.UseAutoSpawn) {
        SideLoop(PlayerType::Red, _tokenSourceFirst.Token()).Forget();
        SideLoop(PlayerType::Blue, _tokenSourceSecond.Token()).Forget();
    }
}

// Sends the wave at the side's current index and then moves the index on, so the index is also the
// number of waves sent. The caller must have checked that the index is below the number of waves;
// SideLoop does so.
void ArenaController::SpawnWave(PlayerType side) {
    const bool enemy = side == PlayerType::Red;
    const auto& waves = enemy ? _config.EnemiesWaves : _config.PlayerWaves;
    int& index = enemy ? _indexWaveEnemy : _indexWavePlayer;
    MainTower* tower = enemy ? _enemyTower.Get() : _playerTower.Get();
    if (tower == nullptr) {
        return;
    }
    for (const auto& entry : waves[static_cast<std::size_t>(index)].Propirties) {
        tower->SpawnUnit(_unitTemplates->Get(entry.UnitPrefab), entry.Count,
                         _unitTemplates->DefaultStats(entry.UnitPrefab), nullptr);
    }
    ++index;
}

// The list, index and count are reached through members of the controller, so after each wait the
// loop sees what the event handlers have changed. An empty wave list ends the loop at once.
engine::async::Task<> ArenaController::SideLoop(PlayerType side, engine::async::CancellationToken token) {
    const bool enemy = side == PlayerType::Red;
    const auto& waves = enemy ? _config.EnemiesWaves : _config.PlayerWaves;
    const int* index = enemy ? &_indexWaveEnemy : &_indexWavePlayer;
    const int* living = enemy ? &_amountUnitEnemy : &_amountUnitPlayer;
    while (*index < static_cast<int>(waves.size()) && !token.IsCancellationRequested()) {
        SpawnWave(side);
        // The delay sets the shortest gap between waves. Without it, a wave whose spawns were all
        // refused would leave the living count at 0 and the next wave would follow at once.
        co_await engine::async::DelayMs(1000, engine::async::DelayType::GameTime, token);
        co_await engine::async::WaitWhile([living] { return *living > 0; }, token);
    }
}

// Only the first fall counts; if the second tower falls later, the winner stays. The winner is
// stored before the event is raised, so a listener that reads Winner() gets the same answer.
void ArenaController::OnTowerFell(PlayerType fallen) {
    if (_winner) {
        return;
    }
    _winner = fallen == PlayerType::Red ? PlayerType::Blue : PlayerType::Red;
    _tokenSourceFirst.Cancel();
    _tokenSourceSecond.Cancel();
    _finished.Invoke(*_winner);
}

void ArenaController::OnDestroy() {
    _tokenSourceFirst.Cancel();
    _tokenSourceSecond.Cancel();
    // The list has three entries only after Start got as far as subscribing, and the tower may
    // already be gone. The indices follow the order of the list in Start: spawned, died, fell.
    if (MainTower* tower = _enemyTower.Get(); tower != nullptr && _enemyHandlers.size() == 3) {
        tower->UnitSpawned().Remove(_enemyHandlers[0]);
        tower->UnitDied().Remove(_enemyHandlers[1]);
        tower->Died().Remove(_enemyHandlers[2]);
    }
    if (MainTower* tower = _playerTower.Get(); tower != nullptr && _playerHandlers.size() == 3) {
        tower->UnitSpawned().Remove(_playerHandlers[0]);
        tower->UnitDied().Remove(_playerHandlers[1]);
        tower->Died().Remove(_playerHandlers[2]);
    }
}
