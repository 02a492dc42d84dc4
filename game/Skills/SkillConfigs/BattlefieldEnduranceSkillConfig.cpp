/*
 * Makes this configuration available through the builder and has the built container create the
 * BattlefieldEnduranceSkill that goes with it.
 */
#include "game/Skills/SkillConfigs/BattlefieldEnduranceSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/BattlefieldEnduranceSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> BattlefieldEnduranceSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // The constructor's dependencies come from the container, so they must be registered before
    // this call.
    return container.Instantiate<BattlefieldEnduranceSkill>();
}

void BattlefieldEnduranceSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
