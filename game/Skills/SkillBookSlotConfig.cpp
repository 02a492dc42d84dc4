#include "game/Skills/SkillBookSlotConfig.h"

#include <stdexcept>
#include <string>

namespace Velto::Velto_Runeclash::Skills {

const SpellBookSlotData& SkillBookSlotConfig::GetSprites(SkillCategoryType category) const {
    if (!_mapBuilt) {
        std::map<SkillCategoryType, const SpellBookSlotData*> built;
        for (const SpellBookSlotData& data : _sprites) {
            if (!built.emplace(data.SpellCategoryType, &data).second) {
                throw std::invalid_argument("SkillBookSlotConfig: two sprite entries for skill category " +
                                            std::to_string(static_cast<int>(data.SpellCategoryType)));
            }
        }
        _spriteMap = std::move(built);
        _mapBuilt = true;
    }
    const auto found = _spriteMap.find(category);
    if (found == _spriteMap.end()) {
        throw std::out_of_range("SkillBookSlotConfig: no sprites for skill category " +
                                std::to_string(static_cast<int>(category)));
    }
    return *found->second;
}

}  // namespace Velto::Velto_Runeclash::Skills
