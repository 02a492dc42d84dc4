#pragma once

#include <map>
#include <vector>

#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SpellBookSlotData.h"

namespace Velto::Velto_Runeclash::Skills {

// The spell book's sprites per skill category, in the spell book's category order.
class SkillBookSlotConfig {
public:
    // Authored.
    std::vector<SpellBookSlotData> _sprites;

    // The entry of that category. The lookup map is built on first use: two entries of one category raise
    // std::invalid_argument, a missing category std::out_of_range; both name the category's number.
    const SpellBookSlotData& GetSprites(SkillCategoryType category) const;

private:
    mutable std::map<SkillCategoryType, const SpellBookSlotData*> _spriteMap;
    mutable bool _mapBuilt = false;
};

}  // namespace Velto::Velto_Runeclash::Skills
