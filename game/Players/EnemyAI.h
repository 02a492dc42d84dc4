#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/di/Args.h"
#include "game/Configs/Level/LevelBalanceData.h"

namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class LevelVisualConfig;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
class HealthBarsContainer;
class MainTower;
class UnitTemplateLibrary;

// The red side: plays the level's waves at the enemy tower. Before each wave it waits half a second of game
// time, spawns the wave with every enemy's health scaled by the level's factor and the difficulty modifier,
// and publishes RoundEnemyWaveSpawned; then it waits until the wave's delay has passed (when waves also
// advance on a timer) or no enemy lives, and publishes RoundEnemyWaveReady. After the last wave it waits for
// the last enemy to die and ends. Cancelled at the round's end. No wave comes once a tower has fallen: the
// enemy's fall ends the task (its units went with it, which is no cleared wave), and the player's holds the
// waves until a revive stands the tower up again.
class EnemyAI {
public:
    static constexpr float kSafeTimeAfterNonTimerSpawn = 0.5f;

    using Inject = engine::di::Args<Velto::GlobalGameEventBus*, Velto::Runeclash::Data::GameBalance*,
                                    Velto::Runeclash::Data::PlayerSave*, UnitTemplateLibrary*>;

    EnemyAI(Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::GameBalance* balance,
            Velto::Runeclash::Data::PlayerSave* playerSave, UnitTemplateLibrary* unitTemplates);
    ~EnemyAI();
    EnemyAI(const EnemyAI&) = delete;
    EnemyAI& operator=(const EnemyAI&) = delete;

    void SetSelectedSkillsManager(Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills) {
        _selectedSkillsManager = skills;
    }

    // The red tower at `health` against the blue one, in the era's look, at the enemy tower health of the
    // saved level; then the per-level health factors are read from the remote configuration.
    void Init(Velto::Runeclash::Data::LevelVisualConfig* towerConfig, MainTower* red, MainTower* blue,
              const Velto::Runeclash::Data::LevelBalanceData& waves, int health,
              HealthBarsContainer* healthBarsContainer);
    void InitHealthBar();
    // The tower at the enemy tower health of the saved level, intact.
    void PreActivate();
    // Full health, bar bound, the era's look, no wave spawned yet.
    void RestartTower();
    // The tower's bar shown and the wave task started.
    void Activate();
    // The wave task cancelled.
    void Deactivate();
    // The scope ends: the wave task is cancelled.
    void Dispose() { Deactivate(); }

    // The waves being played and the level index whose health factor applies.
    void SetLevel(const Velto::Runeclash::Data::LevelBalanceData& waves, int levelIndex);

    int WavesCount() const { return static_cast<int>(_balanceConfig.EnemiesWaves.size()); }
    int CurrentWave() const { return _counterWaves; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    float DelayForNextWave() const { return _delayForNextWave; }
    // The factor of a level index (1 when not listed).
    float LevelModifier(int levelIndex) const;
    // The health an enemy of that template health spawns with now: health x level factor x (1 + 0.08 x
    // modifier), at least 1.
    float ScaledHealth(float templateHealth) const;
    // "level:factor" segments separated by ";", commas read as decimal points; segments that do not parse or
    // give a factor of 0 or less are skipped, and the first pair of a level wins.
    static std::map<int, float> ParseLevelModifiers(const std::string& text);

    MainTower* Tower() const { return _mainTowerRed; }
    bool IsPlaying() const { return _waveTask.has_value() && !_waveTask->IsCompleted(); }

private:
    engine::async::Task<> PlayWaves(engine::async::CancellationToken token);
    void SpawnWave(const Velto::Runeclash::Data::EnemiesWave& wave);
    static bool HasFallen(const MainTower* tower);

    Velto::GlobalGameEventBus* _eventBus;
    Velto::Runeclash::Data::GameBalance* _balance;
    Velto::Runeclash::Data::PlayerSave* _playerSave;
    UnitTemplateLibrary* _unitTemplates;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;

    MainTower* _mainTowerRed = nullptr;
    MainTower* _mainTowerBlue = nullptr;
    Velto::Runeclash::Data::LevelVisualConfig* _towerConfig = nullptr;
    HealthBarsContainer* _healthBarsContainer = nullptr;
    Velto::Runeclash::Data::LevelBalanceData _balanceConfig;
    int _currentLevelIndex = 0;
    engine::async::CancellationTokenSource _cts;
    std::optional<engine::async::Task<>> _waveTask;
    std::map<int, float> _levelModifiers;
    int _counterWaves = 0;
    float _delayForNextWave = 0.0f;
};
