/*
 * Resolves the heavy impact configuration to HeavyImpactSkill and makes the configuration known to
 * the builder.
 */
#include "game/Skills/SkillConfigs/HeavyImpactSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/HeavyImpactSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> HeavyImpactSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<HeavyImpactSkill>();
}

void HeavyImpactSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // The existing object is registered, so the values already set on it are the ones supplied.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
