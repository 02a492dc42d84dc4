/*
 * Ties the StunChance configuration to StunChanceSkill, registering itself first so that the skill
 * can be built from a container that knows it.
 */
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/StunChanceSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> StunChanceSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<StunChanceSkill>();
}

void StunChanceSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Must run before Build, since the container is made from the builder's registrations.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
