#pragma once

#include <string>

#include "game/Skills/ISkillExecute.h"
#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// One skill object of the catalogue.
class ISkill : public ISkillExecute {
public:
    virtual const std::string& UId() const = 0;
    virtual const SkillConfigBase& SkillConfig() const = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
