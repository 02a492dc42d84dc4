#pragma once

#include <string>

#include "engine/tween/Gradient.h"
#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of PoisonMastery (31), a skill with a unit effect; builds PoisonMasterySkill.
class PoisonMasterySkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    float PercentDamage = 0.2f;  // 0 to 1
    std::string Vfx;             // template
    std::string Icon;            // sprite
    engine::Gradient Color;      // the poison's colour over its time
    std::string HitClip;         // battle sound clip
};

}  // namespace Velto::Velto_Runeclash::Skills
