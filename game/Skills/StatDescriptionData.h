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

    // The description with the value at `valueIndex` (outside the values, the nearest one). The action span
    // is the first bracket pair, inner pairs first, holding "(#)": each of its occurrences gets the value in
    // place of "(#)" and loses its brackets, wrapped in a colour tag ("<color=#RRGGBBAA>...</color>") when
    // `colored`. A template without such a span comes back as written.
    std::string GetDescription(int valueIndex, bool isShort, bool colored) const;
};

}  // namespace Velto::Velto_Runeclash::Skills
