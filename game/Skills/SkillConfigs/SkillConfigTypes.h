#pragma once

#include <memory>
#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// Makes the configuration class of each skill type (what a designer would pick when adding a catalogue
// entry).
class SkillConfigTypes {
public:
    // Throws std::invalid_argument naming the number when it is no skill type.
    static std::shared_ptr<SkillConfigBase> Create(SkillType type, std::string uniqueId,
                                                   SkillTriggerType triggerType,
                                                   SkillCategoryType categoryType);
};

}  // namespace Velto::Velto_Runeclash::Skills
