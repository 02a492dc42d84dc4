/*
 * Builds MountedChargeSkill through the container and registers its configuration.
 */
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MountedChargeSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MountedChargeSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<MountedChargeSkill>();
}

void MountedChargeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // The whole object is registered, including `Ratio` and `Charges`, which the header marks as
    // not used.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
