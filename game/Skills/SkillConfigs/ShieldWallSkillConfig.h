#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The configuration of ShieldWall (10), a skill with a unit effect; builds ShieldWallSkill.
class ShieldWallSkillConfig final : public SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // Authored.
    std::string Vfx;                                      // the shield effect's template
    glm::vec4 ColorHealthBar = {1.0f, 1.0f, 1.0f, 1.0f};  // not used
};

}  // namespace Velto::Velto_Runeclash::Skills
