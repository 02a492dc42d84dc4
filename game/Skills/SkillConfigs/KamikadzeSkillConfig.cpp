/*
 * Creates KamikadzeSkill through the container and registers its authored settings.
 */
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/KamikadzeSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> KamikadzeSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<KamikadzeSkill>();
}

void KamikadzeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // `PercentChance` and `ExplodeRadius` exist only on this subclass, so the concrete type of
    // `*this` matters here.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
