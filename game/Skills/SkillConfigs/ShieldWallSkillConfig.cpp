/*
 * Creates ShieldWallSkill through the container and registers its configuration.
 */
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/ShieldWallSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> ShieldWallSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<ShieldWallSkill>();
}

void ShieldWallSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // The subclass type carries the shield effect's template in `Vfx`, which a plain
    // SkillConfigBase lacks.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
