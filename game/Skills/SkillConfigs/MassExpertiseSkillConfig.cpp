/*
 * Creates MassExpertiseSkill through the container and registers its configuration.
 */
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MassExpertiseSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MassExpertiseSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The header lists this skill's type as MassSpecialization, yet the class built is
    // MassExpertiseSkill; MassSpecializationSkill has its own configuration.
    return container.Instantiate<MassExpertiseSkill>();
}

void MassExpertiseSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
