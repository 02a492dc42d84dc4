/*
 * Makes DoubleStrikeSkill through the container and registers the configuration that describes it.
 */
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/DoubleStrikeSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> DoubleStrikeSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<DoubleStrikeSkill>();
}

void DoubleStrikeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Passed as the subclass because `Vfx` is declared there; a reference to the base type would
    // not expose it.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
