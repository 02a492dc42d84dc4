#pragma once

namespace Velto::Velto_Runeclash::Skills {

// The weight of one level in the skill draw: 0 for a skill not yet opened, 1 to 4 for an open skill.
struct RarityDropChance {
    int RarityLevel = 0;
    float DropChance = 0.0f;  // 0 to 1
};

}  // namespace Velto::Velto_Runeclash::Skills
