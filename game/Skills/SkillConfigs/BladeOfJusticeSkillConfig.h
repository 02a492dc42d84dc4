#pragma once

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of BladeOfJustice (21), a skill without an effect; builds BladeOfJusticeSkill.
class BladeOfJusticeSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;
};

}  // namespace Velto::Velto_Runeclash::Skills
