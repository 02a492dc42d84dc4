/*
 * Turns the incendiary shells configuration into a running skill class and registers the
 * configuration as an instance.
 */
#include "game/Skills/SkillConfigs/IncendiaryShellsSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/IncendiaryShellsSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> IncendiaryShellsSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // Creation goes through the container rather than `new`, so constructor dependencies stay out
    // of this class.
    return container.Instantiate<IncendiaryShellsSkill>();
}

void IncendiaryShellsSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
