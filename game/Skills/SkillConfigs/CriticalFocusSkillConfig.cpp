/*
 * Lets the container create CriticalFocusSkill for this configuration and receive the
 * configuration itself.
 */
#include "game/Skills/SkillConfigs/CriticalFocusSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/CriticalFocusSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> CriticalFocusSkillConfig::GetImplementation(engine::di::Container& container) const {
    // No arguments are passed, so anything the skill's constructor needs has to come through the
    // container.
    return container.Instantiate<CriticalFocusSkill>();
}

void CriticalFocusSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
