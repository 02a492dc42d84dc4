#pragma once

namespace Velto::Velto_Runeclash::Skills {

// The dice a skill belongs to: General skills act for the whole board, a coloured skill for the dice of one
// colour (no value 0).
enum class SkillCategoryType {
    General = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Purple = 6,
};

}  // namespace Velto::Velto_Runeclash::Skills
