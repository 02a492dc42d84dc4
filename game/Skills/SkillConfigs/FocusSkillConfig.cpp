/*
 * Has the container create FocusSkill and registers this configuration with the builder.
 */
#include "game/Skills/SkillConfigs/FocusSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/FocusSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> FocusSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The template argument is the only place in these methods that selects the skill class.
    return container.Instantiate<FocusSkill>();
}

void FocusSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
