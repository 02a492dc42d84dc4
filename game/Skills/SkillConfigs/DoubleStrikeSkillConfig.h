#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of DoubleStrike (11), a skill with a unit effect; builds DoubleStrikeSkill.
class DoubleStrikeSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;  // template
};

}  // namespace Velto::Velto_Runeclash::Skills
