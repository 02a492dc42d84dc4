/*
 * Pairs the fire arrows configuration with FireArrowsSkill, using the container for both creation
 * and registration.
 */
#include "game/Skills/SkillConfigs/FireArrowsSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/FireArrowsSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> FireArrowsSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<FireArrowsSkill>();
}

// Without this override the call would reach SkillConfigBase::BindTo, which throws
// std::logic_error.
void FireArrowsSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
