#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velto::Velto_Runeclash::Skills {
class ISkill;
}

namespace Velto::IAPShop {

// Opens the skills a skill pack pays for. The reveal of their cards is the skill-pack panel's business;
// it hears what was opened from the opener.
class ISkillPackOpener {
public:
    virtual ~ISkillPackOpener() = default;

    // How many skills could be opened or levelled now; a pack opens nothing below 2.
    virtual int PoolSize() const = 0;
    // Opens up to count skills for a pack whose cards use cardPrefab; the skills opened, in order.
    virtual std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>> OpenPack(
        int count, const std::string& cardPrefab) = 0;
};

}  // namespace Velto::IAPShop
