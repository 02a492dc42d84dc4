#pragma once

#include <string>

namespace Velto::Runeclash::Saves::Repositories {

// What the skills record is checked against when it loads: the skill catalogue and the purchase
// prices. The skills code supplies it; until then the record loads unchecked.
class ISkillCatalogueCheck {
public:
    virtual ~ISkillCatalogueCheck() = default;

    // Whether some skill of the catalogue has this unique id.
    virtual bool HasSkill(const std::string& id) = 0;
    // The gems given back for a dropped skill of this level: the prices of the last `level` purchases
    // at the current purchase count (counts count, count - 1, ..., count - level + 1), summed.
    virtual int GetRefund(int level) = 0;
};

}  // namespace Velto::Runeclash::Saves::Repositories
