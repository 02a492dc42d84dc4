#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs {

// The configuration of RighteousFury (25), a skill with a unit effect; builds RighteousFurySkill.
class RighteousFurySkillConfig final : public Velto::Velto_Runeclash::Skills::SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> GetImplementation(
        engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;  // template
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs
