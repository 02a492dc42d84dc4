#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Skills/ISkill.h"

namespace Velto::Velto_Runeclash::Skills {

// The skills the player has opened, in opening order. Until skills can be opened the list is empty, so no
// offer holds a skill card.
class OpenSkillManager {
public:
    const std::vector<std::shared_ptr<ISkill>>& GetOpenSkills() const { return _openSkills; }
    // Until skills can be opened in play, tests give the open skills here.
    void SetOpenSkills(std::vector<std::shared_ptr<ISkill>> skills) { _openSkills = std::move(skills); }

private:
    std::vector<std::shared_ptr<ISkill>> _openSkills;
};

}  // namespace Velto::Velto_Runeclash::Skills
