#pragma once

#include "game/Configs/Units/UnitStats.h"

namespace Velto::Runeclash::UI {

// The statistic a row of the unit page shows.
enum class UnitStatType {
    Health = 0,
    Damage = 1,
    Armor = 2,
    Crit = 3,
    MoveSpeed = 4,
    CritChance = 5,
};

// The field of that type; 0 for a value outside the enumeration.
inline float StatOf(const Data::UnitStats& stats, UnitStatType type) {
    switch (type) {
        case UnitStatType::Health:
            return stats.Health;
        case UnitStatType::Damage:
            return stats.Damage;
        case UnitStatType::Armor:
            return stats.Armor;
        case UnitStatType::Crit:
            return stats.Crit;
        case UnitStatType::MoveSpeed:
            return stats.MoveSpeed;
        case UnitStatType::CritChance:
            return stats.CritChance;
    }
    return 0.0f;
}

}  // namespace Velto::Runeclash::UI
