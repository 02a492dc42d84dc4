#pragma once

#include <string>

#include "game/Skills/SkillCategoryType.h"

namespace Velto::Velto_Runeclash::Skills {

// The sprites (by name) of one skill category on the spell book and the cards.
struct SpellBookSlotData {
    SkillCategoryType SpellCategoryType = SkillCategoryType::General;
    std::string CubeImg;       // die picture on slots; empty for categories without a die
    std::string EnabledBg;     // background of an opened slot
    std::string CircleBorder;  // frame of the skill's round icon
    std::string StarsBg;       // background of the star row
    std::string BattleCardBg;  // background of the skill's upgrade card
};

}  // namespace Velto::Velto_Runeclash::Skills
