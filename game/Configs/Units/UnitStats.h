#pragma once

namespace Velto::Runeclash::Data {

// One level of a unit's statistics. A plain value, copied wherever it goes.
struct UnitStats {
    float MoveSpeed = 0.0f;
    float AttackSpeed = 0.0f;
    float Health = 0.0f;
    float Damage = 0.0f;
    float EnemyUnitAttackDistance = 0.0f;
    int Reward = 0;  // experience a kill of this unit yields
    float Armor = 0.0f;
    float CritChance = 0.0f;
    float Crit = 0.0f;
    float OffsetDistance = 0.0f;  // the unit's radius, added to an attacker's reach

    friend bool operator==(const UnitStats&, const UnitStats&) = default;
};

// The difference shown as a next-level preview: only the five statistics the screens compare;
// attack distance, armour, critical values and radius are 0 in the result.
inline UnitStats operator-(const UnitStats& a, const UnitStats& b) {
    UnitStats result;
    result.MoveSpeed = a.MoveSpeed - b.MoveSpeed;
    result.AttackSpeed = a.AttackSpeed - b.AttackSpeed;
    result.Health = a.Health - b.Health;
    result.Damage = a.Damage - b.Damage;
    result.Reward = a.Reward - b.Reward;
    return result;
}

}  // namespace Velto::Runeclash::Data
