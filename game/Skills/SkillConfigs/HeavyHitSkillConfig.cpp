/*
 * Resolves the heavy hit configuration to HeavyHitSkill and registers that configuration.
 */
#include "game/Skills/SkillConfigs/HeavyHitSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/HeavyHitSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> HeavyHitSkillConfig::GetImplementation(engine::di::Container& container) const {
    // HeavyHitSkill is not HeavyImpactSkill: the similarly named configuration next to this one
    // builds that.
    return container.Instantiate<HeavyHitSkill>();
}

void HeavyHitSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
