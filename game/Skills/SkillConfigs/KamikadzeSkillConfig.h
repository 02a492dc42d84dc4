#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of Kamikadze (46), a skill with a unit effect; builds KamikadzeSkill.
class KamikadzeSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;  // template
    float PercentChance = 0.0f;
    float ExplodeRadius = 0.0f;
};

}  // namespace Velto::Velto_Runeclash::Skills
