/*
 * Gives the fortress resilience configuration its skill class and its registration, neither of
 * which the base can provide.
 */
#include "game/Skills/SkillConfigs/FortressResilienceSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/FortressResilienceSkill.h"

namespace Velto::Velto_Runeclash::Skills {

// Being const, this can run on a read-only configuration; only the container is open to change.
std::shared_ptr<ISkill> FortressResilienceSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<FortressResilienceSkill>();
}

void FortressResilienceSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
