#pragma once

namespace Velto::Velto_Runeclash::Skills {

// A label on a skill's stat entry for designers; no code reads it.
enum class StatsType {
    Damage = 1,
    Cooldown = 2,
    Edge = 3,
    Flat = 4,
    Chance = 5,
};

}  // namespace Velto::Velto_Runeclash::Skills
