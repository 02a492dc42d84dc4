/*
 * Pairs the Warcry configuration with WarcrySkill through a registration step and a later
 * construction step, which SkillFactory runs in that order.
 */
#include "game/Skills/SkillConfigs/WarcrySkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/WarcrySkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> WarcrySkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<WarcrySkill>();
}

void WarcrySkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Registers the configuration alone; SkillFactory adds the two managers itself.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
