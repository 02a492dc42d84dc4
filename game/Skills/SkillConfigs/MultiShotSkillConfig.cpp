/*
 * Creates MultiShotSkill through the container and registers its configuration with the builder.
 */
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MultiShotSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MultiShotSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<MultiShotSkill>();
}

// The builder is the only thing changed: the method is const and leaves the configuration as it
// was.
void MultiShotSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
