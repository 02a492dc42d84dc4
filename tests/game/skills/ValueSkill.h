#pragma once

#include <memory>
#include <string>

#include "game/Skills/ISkill.h"
#include "support/StubSkill.h"

namespace skills_test {

using Velto::Velto_Runeclash::Skills::ISkill;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;
using Velto::Velto_Runeclash::Skills::SkillConfigBase;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;
using Velto::Velto_Runeclash::Skills::StatDescriptionData;

// A skill of any type with one stat whose value at level 1 is the given v; it does nothing to units.
class ValueSkill final : public testing_support::StubSkill {
public:
    ValueSkill(SkillType type, float value, SkillCategoryType category = SkillCategoryType::General)
        : StubSkill(type, SkillTriggerType::PassiveBuff, category) {
        StatDescriptionData stat;
        stat.ValuesForLevel = {value, value + 1.0f, value + 2.0f, value + 3.0f, value + 4.0f};
        _config.SetStats({stat});
    }
};

}  // namespace skills_test
