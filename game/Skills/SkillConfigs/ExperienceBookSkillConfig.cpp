/*
 * Hands creation of ExperienceBookSkill to the container and offers the configuration to the
 * builder.
 */
#include "game/Skills/SkillConfigs/ExperienceBookSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/ExperienceBookSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> ExperienceBookSkillConfig::GetImplementation(engine::di::Container& container) const {
    // Nothing is stored in the configuration: each call goes to the container again, and the
    // caller receives the shared pointer.
    return container.Instantiate<ExperienceBookSkill>();
}

void ExperienceBookSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
