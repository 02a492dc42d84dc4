#pragma once

#include <string>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of SeconWind (47), a skill with a unit effect; builds SecondWindSkill.
class SecondWindSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;         // template
    float Remainder = 1.0f;  // health left after a lethal hit
};

}  // namespace Velto::Velto_Runeclash::Skills
