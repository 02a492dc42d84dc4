/*
 * Supplies the container with this configuration at build time and uses the finished container to
 * create the AutoRepairBaseSkill.
 */
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/AutoRepairBaseSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> AutoRepairBaseSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // The skill comes back as ISkill, so callers need not know its concrete class.
    return container.Instantiate<AutoRepairBaseSkill>();
}

void AutoRepairBaseSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto
