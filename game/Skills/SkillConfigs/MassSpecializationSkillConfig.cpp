/*
 * Builds MassSpecializationSkill through the container and registers the configuration that goes
 * with it.
 */
#include "game/Skills/SkillConfigs/MassSpecializationSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MassSpecializationSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MassSpecializationSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // Keep this apart from MassExpertiseSkillConfig, whose header names the MassSpecialization
    // type but which builds MassExpertiseSkill.
    return container.Instantiate<MassSpecializationSkill>();
}

void MassSpecializationSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
