#pragma once

#include <memory>

#include "game/Skills/ISkillConfig.h"

namespace Velto::Velto_Runeclash::Skills {

// Makes the skill object of one configuration.
class ISkillFactory {
public:
    virtual ~ISkillFactory() = default;

    virtual std::shared_ptr<ISkill> Create(const ISkillConfig& config) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
