#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of FirstAid (12), a skill without an effect; builds FirstAidSkill.
class FirstAidStrikeSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;                  // template; not used
    float PercentExtraDamage = 1.0f;  // at least 1; not used
};

}  // namespace Velto::Velto_Runeclash::Skills
