/*
 * Creates ShrapnelBurstSkill through the container and registers the configuration for it.
 */
#include "game/Skills/SkillConfigs/ShrapnelBurstSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/ShrapnelBurstSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> ShrapnelBurstSkillConfig::GetImplementation(engine::di::Container& container) const {
    // Changing the skill class means changing this argument and the implementation include
    // together.
    return container.Instantiate<ShrapnelBurstSkill>();
}

void ShrapnelBurstSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
