#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of AutoRepairBase (45), a board skill; builds AutoRepairBaseSkill.
class AutoRepairBaseSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;  // template played at the player's tower
};

}  // namespace Velto::Velto_Runeclash::Skills
