/*
 * Registers this configuration during container setup and creates the BigBoomSkill through the
 * container afterwards.
 */
#include "game/Skills/SkillConfigs/BigBoomSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/BigBoomSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> BigBoomSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<BigBoomSkill>();
}

void BigBoomSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // The override is needed for the type: *this is a BigBoomSkillConfig only in this class.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
