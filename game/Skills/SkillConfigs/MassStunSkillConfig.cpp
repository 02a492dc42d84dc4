/*
 * Maps the mass stun configuration to MassStunSkill and registers it with the builder.
 */
#include "game/Skills/SkillConfigs/MassStunSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MassStunSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MassStunSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The configuration keeps no reference to the skill; its lifetime follows the shared pointers
    // held elsewhere.
    return container.Instantiate<MassStunSkill>();
}

void MassStunSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
