#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SpellBookSlotData.h"

namespace Velto::Velto_Runeclash::Skills {

// The spell book's sprites per skill category, in the spell book's category order.
class SkillBookSlotConfig {
public:
    // Authored.
    std::string _closedBg;  // background of a closed slot
    std::vector<SpellBookSlotData> _sprites;

    const std::string& ClosedBg() const { return _closedBg; }

    // The entry of that category. The lookup map is built on first use: two entries of one category raise
    // std::invalid_argument, a missing category std::out_of_range; both name the category's number.
    const SpellBookSlotData& GetSprites(SkillCategoryType category) const;
    // The index of the category's first entry (the spell book sorts by it); std::invalid_argument
    // "Type {name} not found" when there is none.
    int GetOrderId(SkillCategoryType category) const;

    // The category's authored name ("General", "Blue", ...); "Unknown" for a value that is no category.
    static std::string CategoryName(SkillCategoryType category);

    // {"closedBg": sprite, "sprites": [{"category": "Blue", "cubeImg", "enabledBg", "circleBorder",
    // "starsBg", "battleCardBg"}, ...]}. Every category must be there exactly once; an unknown or repeated
    // category, a missing one or a value of the wrong kind raises std::invalid_argument naming the file, the
    // field and the value.
    static SkillBookSlotConfig FromJson(const nlohmann::json& json, const std::string& file);

private:
    mutable std::map<SkillCategoryType, const SpellBookSlotData*> _spriteMap;
    mutable bool _mapBuilt = false;
};

}  // namespace Velto::Velto_Runeclash::Skills
