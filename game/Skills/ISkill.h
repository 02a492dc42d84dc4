#pragma once

#include <string>

#include "game/Skills/ISkillExecute.h"
#include "game/Skills/ISkillLevel.h"
#include "game/Skills/ISkillOpen.h"
#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// One skill object of the catalogue.
class ISkill : public ISkillExecute, public ISkillLevel, public ISkillOpen {
public:
    virtual const std::string& UId() const = 0;
    virtual const SkillConfigBase& SkillConfig() const = 0;

    // The skill's value at its level (what every effect reads).
    float Value() const { return SkillConfig().GetValue(Level()); }
};

}  // namespace Velto::Velto_Runeclash::Skills
