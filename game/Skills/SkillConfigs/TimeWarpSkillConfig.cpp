/*
 * Chooses TimeWarpSkill as the product of this configuration and adds the configuration to the
 * scope the skill is built in.
 */
#include "game/Skills/SkillConfigs/TimeWarpSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/TimeWarpSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> TimeWarpSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The container supplies the constructor arguments, so none are listed here.
    return container.Instantiate<TimeWarpSkill>();
}

void TimeWarpSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
