#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/Skills/StatsType.h"

namespace Velto::Velto_Runeclash::Skills {

// One stat of a skill: its description templates and one value per level (index = level - 1).
struct StatDescriptionData {
    Skills::StatsType StatsType = Skills::StatsType::Damage;
    glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};  // the value's colour in coloured descriptions
    std::string Description;
    std::string ShortDescription;
    std::vector<float> ValuesForLevel;
};

}  // namespace Velto::Velto_Runeclash::Skills
