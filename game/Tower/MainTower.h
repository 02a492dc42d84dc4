#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/TemplateRef.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Tower/BaseTower.h"
#include "game/Unit/Component/UnitSpatialIndex.h"

class HealthBar;
class HealthBarsContainer;
class ISpawnTrailOwner;
class SpawnTrail;
class Unit;

// A side's tower that spawns and keeps its units. Units of one call are spread over the spawn points round
// robin (every call starts at point 0); with a die (owner given) each unit first travels on a trail from the
// die and is made at the trail's end. Units is the side's living units in order of creation; a unit leaves it
// when it dies (UnitDied) or when the tower removes all (no UnitDied). The fall removes every unit.
//
//   tower.SpawnUnit(unitTemplates.Get("BlueUnit1"), 3, stats, &dieHolder);   // a die's face
//   tower.SpawnUnit(unitTemplates.Get("EnemyCaveman"), 5, stats, nullptr);   // a wave, at once
class MainTower final : public BaseTower {
public:
    MainTower() = default;
    ~MainTower() override;

    void SpawnUnit(const engine::TemplateRef<Unit>& unitPrefab, int count,
                   const Velto::Runeclash::Data::UnitStats& unitStats, const ISpawnTrailOwner* owner);
    void SpawnThroughPath(const ISpawnTrailOwner& owner, const glm::vec3& pos, std::function<void()> action);
    // Nothing (none) while the tower refuses units.
    Unit* CreateUnit(const engine::TemplateRef<Unit>& unitPrefab, const glm::vec3& pos,
                     const Velto::Runeclash::Data::UnitStats& unitStats);
    void ApplySkills(Unit& unit);
    // A unit died: it leaves the list and UnitDied is raised ("+XP" over it on the Red side).
    void RemoveUnit(Unit& unit);
    // Every unit straight back to the pool, without UnitDied or death animation.
    void RemoveAllUnits();

    void SetHeathBarContainer(HealthBarsContainer* healthBarsContainer) {
        _healthBarsContainer = healthBarsContainer;
    }
    // Binds the tower's own bar (green when isColorChange) and hides its image.
    void InitHealthbar(bool isColorChange);
    void HealthBarVisible(bool isVisible);

    const std::vector<Unit*>& Units() const { return _units; }
    bool IsCanRegisterUnits() const { return _isCanRegisterUnits; }
    void SetIsCanRegisterUnits(bool value) { _isCanRegisterUnits = value; }
    engine::Event<Unit&>& UnitDied() { return _unitDied; }
    engine::Event<Unit&>& UnitSpawned() { return _unitSpawned; }

    const std::vector<engine::Transform*>& SpawnPoints() const { return _spawnPoints; }
    HealthBar* OwnHealthBar() const { return _healthBar; }
    // The index of Units' positions used by the enemy units' target searches.
    UnitSpatialIndex& SpatialIndex() { return _index; }

protected:
    void OnSelectedNewSkill(Velto::Velto_Runeclash::Skills::ISkill& skill) override;
    void OnDied() override;

private:
    friend class TowerTemplateBuilder;

    // Authored.
    std::vector<engine::Transform*> _spawnPoints;
    HealthBar* _healthBar = nullptr;
    engine::TemplateRef<SpawnTrail> _spawnTrailPrefab;
    glm::vec3 _offset{0.0f, 5.0f, 0.0f};

    HealthBarsContainer* _healthBarsContainer = nullptr;
    std::vector<Unit*> _units;
    std::vector<engine::EventHandlerId> _unitHandlers;  // beside _units
    bool _isCanRegisterUnits = false;
    engine::Event<Unit&> _unitDied;
    engine::Event<Unit&> _unitSpawned;
    UnitSpatialIndex _index;
};
