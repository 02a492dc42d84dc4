/*
 * Supplies the two container steps for DefendersShieldSkill: creating the skill and registering
 * its configuration.
 */
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/DefendersShieldSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> DefendersShieldSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<DefendersShieldSkill>();
}

void DefendersShieldSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Here `*this` has the subclass type; the same line in the base class would pass a plain
    // SkillConfigBase.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
