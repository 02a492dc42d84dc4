/*
 * Copies statistics into a properties object in place, so code holding a pointer to it reads the
 * new values.
 */
#include "game/Unit/UnitProperties.h"

UnitProperties::UnitProperties(std::string name) : Name(std::move(name)) {}

UnitProperties::UnitProperties(std::string name, const Velto::Runeclash::Data::UnitStats& stats)
    : Name(std::move(name)) {
    Update(stats);
}

void UnitProperties::Update(const Velto::Runeclash::Data::UnitStats& stats) {
    MoveSpeed = stats.MoveSpeed;
    AttackSpeed = stats.AttackSpeed;
    // Changes only the maximum; current health follows when the health's Restart reads it.
    MaxHealth = stats.Health;
    Damage = stats.Damage;
    EnemyUnitAttackDistance = stats.EnemyUnitAttackDistance;
    Reward = stats.Reward;
    OffsetDistance = stats.OffsetDistance;
}
