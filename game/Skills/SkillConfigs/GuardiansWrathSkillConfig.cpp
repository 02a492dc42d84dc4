/*
 * Creates GuardiansWrathSkill on request and adds its configuration to a container being set up.
 */
#include "game/Skills/SkillConfigs/GuardiansWrathSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/GuardiansWrathSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> GuardiansWrathSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The concrete class must be fully defined here, which is why its implementation header is
    // included.
    return container.Instantiate<GuardiansWrathSkill>();
}

void GuardiansWrathSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
