#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto {

// The configuration of AutoRepairBase (45), a board skill; builds AutoRepairBaseSkill.
class AutoRepairBaseSkillConfig final : public Velto::Velto_Runeclash::Skills::SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> GetImplementation(
        engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;  // template played at the player's tower
};

}  // namespace Velto
