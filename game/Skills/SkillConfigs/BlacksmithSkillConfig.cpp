/*
 * Adds this configuration to the container's registrations and asks the finished container for a
 * BlacksmithSkill.
 */
#include "game/Skills/SkillConfigs/BlacksmithSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/BlacksmithSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> BlacksmithSkillConfig::GetImplementation(engine::di::Container& container) const {
    // Creation goes through the container because no constructor arguments are at hand here.
    return container.Instantiate<BlacksmithSkill>();
}

void BlacksmithSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
