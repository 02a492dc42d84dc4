#pragma once

#include "game/Configs/Cube/TypeDice.h"
#include "game/Skills/SkillCategoryType.h"

namespace Velto::Velto_Runeclash::Skills {

// Ties skill categories to die colours.
class SkillCategoryTypeEqualDiceType {
public:
    // True only for a colour category with its own colour: General, Orange and values outside the
    // categories equal no colour (not even noUse).
    static bool Equal(SkillCategoryType category, Runeclash::Data::TypeDice typeDice) {
        return typeDice != Runeclash::Data::TypeDice::noUse && GetEqualTypeDice(category) == typeDice &&
               category != SkillCategoryType::General && category != SkillCategoryType::Orange;
    }

    // General gives blue (callers treat General before asking), Orange and unknown values noUse.
    static Runeclash::Data::TypeDice GetEqualTypeDice(SkillCategoryType category) {
        using Runeclash::Data::TypeDice;
        switch (category) {
            case SkillCategoryType::General:
            case SkillCategoryType::Blue:
                return TypeDice::blue;
            case SkillCategoryType::Yellow:
                return TypeDice::yellow;
            case SkillCategoryType::Green:
                return TypeDice::green;
            case SkillCategoryType::Purple:
                return TypeDice::purple;
            case SkillCategoryType::Orange:
                break;
        }
        return TypeDice::noUse;
    }
};

}  // namespace Velto::Velto_Runeclash::Skills
