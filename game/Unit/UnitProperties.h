#pragma once

#include <string>

#include "game/Configs/Units/UnitStats.h"

// The numbers a unit or a tower fights with. Built from a name alone (towers) or from a name and statistics
// (units); building from statistics and Update copy exactly seven values. Armour and critical values are not
// copied: combat has neither.
class UnitProperties {
public:
    explicit UnitProperties(std::string name);
    UnitProperties(std::string name, const Velto::Runeclash::Data::UnitStats& stats);

    // Overwrites MoveSpeed, AttackSpeed, MaxHealth (from Health), Damage, EnemyUnitAttackDistance, Reward and
    // OffsetDistance.
    void Update(const Velto::Runeclash::Data::UnitStats& stats);

    std::string Name;
    float Damage = 0.0f;
    float EnemyUnitAttackDistance = 0.0f;
    float MoveSpeed = 0.0f;
    float AttackSpeed = 0.0f;
    int Reward = 0;
    float MaxHealth = 0.0f;
    float OffsetDistance = 0.0f;
};
