/*
 * Turns spawn requests into pooled units and keeps them in a list until they die or are cleared.
 * SpawnUnit picks the positions and either calls CreateUnit at once or lets SpawnThroughPath call
 * it when a trail ends. CreateUnit subscribes to the unit's death, which leads back to RemoveUnit.
 * The units and their handler ids sit in two parallel vectors that must change together, and the
 * spatial index is marked dirty whenever they do.
 */
#include "game/Tower/MainTower.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/ISpawnTrailOwner.h"
#include "game/Vfx/SpawnTrail.h"
#include "game/Visual/FlyingText.h"

MainTower::~MainTower() = default;

void MainTower::SpawnUnit(const engine::TemplateRef<Unit>& unitPrefab, int count,
                          const Velto::Runeclash::Data::UnitStats& unitStats, const ISpawnTrailOwner* owner) {
    if (!_isCanRegisterUnits) {
        return;
    }
    if (_spawnPoints.empty()) {
        throw std::logic_error("A tower needs at least one spawn point");
    }
    // With 3 points and a count of 5 the units go to points 0, 1, 2, 0, 1.
    std::size_t index = 0;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 position = _spawnPoints[index]->position();
        if (owner != nullptr) {
            if (Health()->CurrentHealth() <= 0.0f) {
                break;
            }
            engine::Ref<MainTower> self(this);
            // Captured by value because the trail may end long after this call has returned and
            // its reference parameters are gone. The Ref makes the callback do nothing if the
            // tower was destroyed meanwhile.
            SpawnThroughPath(*owner, position, [self, unitPrefab, position, unitStats] {
                if (MainTower* tower = self.Get()) {
                    tower->CreateUnit(unitPrefab, position, unitStats);
                }
            });
        } else {
            CreateUnit(unitPrefab, position, unitStats);
        }
        index = (index + 1) % _spawnPoints.size();
    }
}

void MainTower::SpawnThroughPath(const ISpawnTrailOwner& owner, const glm::vec3& pos,
                                 std::function<void()> action) {
    // Without a trail template the action runs immediately, so the unit appears within the same
    // call.
    if (!_spawnTrailPrefab) {
        if (action) {
            action();
        }
        return;
    }
    SpawnTrail& trail = PoolManager::GetPool(_spawnTrailPrefab, owner.TrailPosition() + _offset);
    trail.Animate(owner, pos, std::move(action));
}

Unit* MainTower::CreateUnit(const engine::TemplateRef<Unit>& unitPrefab, const glm::vec3& pos,
                            const Velto::Runeclash::Data::UnitStats& unitStats) {
    // Checked again here because registration may have been switched off while a trail was under
    // way.
    if (!_isCanRegisterUnits) {
        return nullptr;
    }
    Unit& unit = PoolManager::GetPool(unitPrefab, pos, transform().rotation());
    unit.Init(GetPlayerType(), EnemyTower(), unitStats);
    ApplySkills(unit);
    _units.push_back(&unit);
    unit.SetListingTower(this);
    // A placeholder that keeps both vectors the same length while UnitSpawned runs, so a listener
    // that removes units finds matching entries.
    _unitHandlers.push_back(0);
    _index.MarkDirty();
    _unitSpawned.Invoke(unit);
    engine::Ref<MainTower> self(this);
    const engine::EventHandlerId handler = unit.OnDied().Add([self](Unit& dead) {
        if (MainTower* tower = self.Get()) {
            tower->RemoveUnit(dead);
        }
    });
    // Looked up afresh, since a UnitSpawned listener may have changed the list and moved the unit
    // to another position.
    const auto at = std::find(_units.begin(), _units.end(), &unit);
    if (at != _units.end()) {
        _unitHandlers[static_cast<std::size_t>(at - _units.begin())] = handler;
    }
    if (_healthBarsContainer != nullptr && !unit.IsHealthBarHeld()) {
        const engine::render::Color color = GetPlayerType() == ::PlayerType::Blue
                                                ? engine::render::Color(0, 1, 0, 1)
                                                : engine::render::Color(1, 0, 0, 1);
        _healthBarsContainer->SpawnHealthBar(unit.SpawnHealthBar(), unit.Health(), unit.SizeHealthBar(),
                                             color, false);
    }
    return &unit;
}

void MainTower::ApplySkills(Unit& unit) {
    if (!SkillsManager()) {
        return;
    }
    // Copied: a skill may be selected while another is being applied.
    const std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill>> selected =
        SkillsManager()->GetAll();
    // Skills are applied in the order GetAll returns them, once for each matching entry in the
    // unit's SkillsType. This happens before the unit is listed, so UnitSpawned listeners see it
    // with its skills.
    for (const auto& skill : selected) {
        for (const auto type : unit.SkillsType()) {
            if (type == skill->SkillConfig().GetSkillType()) {
                unit.ApplySkill(*skill);
            }
        }
    }
}

void MainTower::RemoveUnit(Unit& unit) {
    const auto at = std::find(_units.begin(), _units.end(), &unit);
    // A unit that is not listed is ignored, so a repeated call raises no second UnitDied.
    if (at == _units.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(at - _units.begin());
    const engine::EventHandlerId handler = _unitHandlers[index];
    _units.erase(at);
    _unitHandlers.erase(_unitHandlers.begin() + static_cast<std::ptrdiff_t>(index));
    _index.MarkDirty();
    _unitDied.Invoke(unit);
    if (GetPlayerType() == ::PlayerType::Red) {
        Velto::FlyingText::DieFeedback(unit);
    }
    // Pooled units are used again and CreateUnit subscribes every time; a handler left here would
    // pile up with the next one.
    unit.OnDied().Remove(handler);
}

void MainTower::RemoveAllUnits() {
    const std::vector<Unit*> units = _units;
    const std::vector<engine::EventHandlerId> handlers = _unitHandlers;
    // The lists are emptied before any unit is touched, so code reached from Deactivate or SetPool
    // sees a tower without units, and a RemoveUnit call from there returns early.
    _units.clear();
    _unitHandlers.clear();
    _index.MarkDirty();
    for (std::size_t i = 0; i < units.size(); ++i) {
        Unit& unit = *units[i];
        unit.OnDied().Remove(handlers[i]);
        unit.Deactivate();
        PoolManager::SetPool(unit);
    }
}

void MainTower::InitHealthbar(bool isColorChange) {
    if (_healthBar == nullptr) {
        return;
    }
    if (_healthBarsContainer != nullptr) {
        _healthBarsContainer->AttachTowerBar(*_healthBar);
    }
    // Needs the health made by Init. The bar stays hidden until HealthBarVisible(true).
    _healthBar->Init(Health(), true, isColorChange);
    _healthBar->ChangeVisible(false);
}

void MainTower::HealthBarVisible(bool isVisible) {
    if (_healthBar == nullptr) {
        return;
    }
    _healthBar->gameObject().SetActive(isVisible);
    _healthBar->ChangeVisible(isVisible);
}

void MainTower::OnSelectedNewSkill(Velto::Velto_Runeclash::Skills::ISkill&) {
    // Units already on the field keep the skills they were spawned with.
}

void MainTower::OnDied() {
    // The base goes first, so Died listeners can still read the units that stood at the fall.
    BaseTower::OnDied();
    RemoveAllUnits();
}
