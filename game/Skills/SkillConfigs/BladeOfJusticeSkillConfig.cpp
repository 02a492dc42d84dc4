/*
 * Registers this configuration with the builder and has the container create the
 * BladeOfJusticeSkill, by the same two steps as a skill with an effect.
 */
#include "game/Skills/SkillConfigs/BladeOfJusticeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/BladeOfJusticeSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> BladeOfJusticeSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<BladeOfJusticeSkill>();
}

void BladeOfJusticeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Passes the concrete type, which a shared base version could not do.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
