#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of MountedCharge (22), a skill without an effect; builds MountedChargeSkill.
class MountedChargeSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;     // template; not used
    float Ratio = 2.0f;  // not used
    int Charges = 1;     // not used
};

}  // namespace Velto::Velto_Runeclash::Skills
