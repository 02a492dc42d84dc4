/*
 * Connects the base restoring configuration to RestoreBaseSkill through the container.
 */
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/RestoreBaseSkill.h"

namespace Velto {

// ISkill needs its full path here, since the enclosing namespace is only `Velto`; the skill class
// itself resolves unqualified.
std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> RestoreBaseSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<RestoreBaseSkill>();
}

void RestoreBaseSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto
