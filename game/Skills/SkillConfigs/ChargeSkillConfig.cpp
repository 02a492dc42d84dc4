/*
 * Registers this configuration while the container is set up and has the finished container create
 * the ChargeSkill.
 */
#include "game/Skills/SkillConfigs/ChargeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/ChargeSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> ChargeSkillConfig::GetImplementation(engine::di::Container& container) const {
    // What the skill's constructor asks for must already be known to the container.
    return container.Instantiate<ChargeSkill>();
}

void ChargeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
