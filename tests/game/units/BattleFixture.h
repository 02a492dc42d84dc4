#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/Templates/TowerTemplateBuilder.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Unit.h"
#include "support/WorldFixture.h"

namespace units_test {

using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitStats;
using Velto::Runeclash::Data::UnitTemplateConfig;

inline UnitStats Stats(float moveSpeed, float attackSpeed, float health, float damage, float distance,
                       int reward = 1, float offset = 0.5f) {
    UnitStats stats;
    stats.MoveSpeed = moveSpeed;
    stats.AttackSpeed = attackSpeed;
    stats.Health = health;
    stats.Damage = damage;
    stats.EnemyUnitAttackDistance = distance;
    stats.Reward = reward;
    stats.OffsetDistance = offset;
    return stats;
}

inline UnitTemplateConfig Template(const std::string& name, UnitKind kind, const UnitStats& stats,
                                   std::vector<int> skills = {}) {
    UnitTemplateConfig config;
    config.Name = name;
    config.Kind = kind;
    config.Config = std::make_shared<Velto::AssetUnitStats>();
    config.Config->Stats.push_back(stats);
    config.SkillsType = std::move(skills);
    return config;
}

// Two towers 40 apart on the z axis, the Blue one at z = -20 facing +z, the Red one at z = +20 facing -z,
// both taking units, and a few unit templates:
//  - "Fighter": melee, walks 3/s, 100 health, 10 damage, reach 1.5;
//  - "Archer": ranged, reach 8, bullets at 20/s;
//  - "Statue": never moves and strikes nothing (speed 0, damage 0, reach 0), for placing targets by hand;
//  - "Brave": a "Fighter" that lists skill type 11 twice, then 2 and 26.
// Every search also runs the plain scan and fails on any difference.
class BattleFixture : public testing_support::WorldFixture {
protected:
    BattleFixture()
        : units({Template("Fighter", UnitKind::Melee, Stats(3.0f, 1.0f, 100.0f, 10.0f, 1.5f, 2)),
                 Template("Archer", UnitKind::Range, Stats(2.0f, 1.0f, 60.0f, 12.0f, 8.0f, 3)),
                 Template("Statue", UnitKind::Melee, Stats(0.0f, 1.0f, 100.0f, 0.0f, 0.0f, 1)),
                 Template("Brave", UnitKind::Melee, Stats(3.0f, 1.0f, 100.0f, 10.0f, 1.5f, 2),
                          {11, 11, 2, 26})}) {
        PoolManager::ClearPool();
        TargetDetector::SetVerifyAgainstScan(true);
    }
    ~BattleFixture() override {
        PoolManager::ClearPool();
        TargetDetector::SetVerifyAgainstScan(false);
    }

    void SetUp() override {
        blue = &engine::Instantiate(TowerTemplateBuilder::Blue(), glm::vec3(0.0f, 0.0f, -20.0f),
                                    glm::quat(1, 0, 0, 0));
        red = &engine::Instantiate(TowerTemplateBuilder::Red(), glm::vec3(0.0f, 0.0f, 20.0f),
                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        blue->Init(1000, PlayerType::Blue, red, nullptr);
        red->Init(1000, PlayerType::Red, blue, nullptr);
        blue->InitTowerViewer(0);
        red->InitTowerViewer(0);
        blue->SetIsCanRegisterUnits(true);
        red->SetIsCanRegisterUnits(true);
    }

    Unit& SpawnAt(MainTower& tower, const std::string& name, const glm::vec3& position) {
        return SpawnAt(tower, name, position, units.DefaultStats(name));
    }
    Unit& SpawnAt(MainTower& tower, const std::string& name, const glm::vec3& position,
                  const UnitStats& stats) {
        Unit* unit = tower.CreateUnit(units.Get(name), position, stats);
        if (unit == nullptr) {
            throw std::logic_error("the tower refused the unit");
        }
        return *unit;
    }

    // A bare searcher at a point, hunting the Red tower's units.
    TargetDetector& Probe(const glm::vec3& position, MainTower* enemies) {
        engine::GameObject& object = engine::GameObject::Create("Probe");
        object.transform().SetPosition(position);
        probes.push_back(std::make_unique<TargetDetector>(object.transform()));
        probes.back()->SetEnemyTower(enemies);
        return *probes.back();
    }

    UnitTemplateLibrary units;
    MainTower* blue = nullptr;
    MainTower* red = nullptr;
    std::vector<std::unique_ptr<TargetDetector>> probes;
};

}  // namespace units_test
