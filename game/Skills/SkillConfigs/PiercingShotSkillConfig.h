#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of PiercingShot (14), a skill with a unit effect; builds PiercingShotSkill.
class PiercingShotSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;      // template; not used
    std::string HitClip;  // battle sound clip
};

}  // namespace Velto::Velto_Runeclash::Skills
