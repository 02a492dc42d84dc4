#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/di/IInstaller.h"
#include "game/Arena/ArenaConfig.h"
#include "game/Unit/PlayerType.h"

class MainTower;
class PlayerInput;
class UnitTemplateLibrary;
namespace Velto::Velto_Runeclash::Skills {
class ISkillFactory;
class OpenSkillManager;
class SelectedSkillsManager;
class SkillConfigBase;
class SkillManager;
}  // namespace Velto::Velto_Runeclash::Skills

// The whole of the test arena scene, and its installer: both towers share the authored skills at their
// levels, and each side sends its authored waves against the other one after another (when UseAutoSpawn),
// with no dice, rounds, experience or screens. A side's next wave comes 1 s of game time after its last one
// at the earliest, once every unit it spawned is dead. A tower's fall ends both loops and names the winner.
class ArenaController final : public engine::Component,
                              public engine::di::IInstaller,
                              public engine::di::IInjectable {
public:
    // Authored.
    std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillConfigBase>> _spells;
    ArenaConfig _config;
    engine::Ref<MainTower> _enemyTower;
    engine::Ref<MainTower> _playerTower;

    // Registers PlayerInput, SkillManager, OpenSkillManager, LevelSkillManager, SkillFactoryForTestArena as
    // ISkillFactory, SelectedSkillsManager and the unit templates, each once for the scene.
    void InstallBindings(engine::di::ContainerBuilder& builder) override;
    void InjectFrom(engine::di::Container& container) override;

    void Start() override;
    void OnDestroy() override;

    // The side whose tower still stands once the other's fell; none while both stand.
    std::optional<PlayerType> Winner() const { return _winner; }
    engine::Event<PlayerType>& Finished() { return _finished; }
    int WavesSent(PlayerType side) const {
        return side == PlayerType::Red ? _indexWaveEnemy : _indexWavePlayer;
    }
    // The units of a side alive now, as counted from its spawns and deaths.
    int LivingUnits(PlayerType side) const {
        return side == PlayerType::Red ? _amountUnitEnemy : _amountUnitPlayer;
    }

private:
    engine::async::Task<> SideLoop(PlayerType side, engine::async::CancellationToken token);
    void SpawnWave(PlayerType side);
    void OnTowerFell(PlayerType fallen);

    PlayerInput* _input = nullptr;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkills = nullptr;
    Velto::Velto_Runeclash::Skills::SkillManager* _skillManager = nullptr;
    Velto::Velto_Runeclash::Skills::ISkillFactory* _skillFactory = nullptr;
    Velto::Velto_Runeclash::Skills::OpenSkillManager* _openSkillManager = nullptr;
    UnitTemplateLibrary* _unitTemplates = nullptr;

    int _indexWaveEnemy = 0;
    int _indexWavePlayer = 0;
    int _amountUnitEnemy = 0;
    int _amountUnitPlayer = 0;
    engine::async::CancellationTokenSource _tokenSourceFirst;
    engine::async::CancellationTokenSource _tokenSourceSecond;
    std::vector<engine::EventHandlerId> _enemyHandlers;
    std::vector<engine::EventHandlerId> _playerHandlers;
    std::optional<PlayerType> _winner;
    engine::Event<PlayerType> _finished;
};
