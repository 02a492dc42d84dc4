/*
 * Provides HeroResolveSkill and the registration of its configuration, both through the container
 * types.
 */
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/HeroResolveSkill.h"

namespace Velto::Velto_Runeclash::Skills {

// If this override were removed, the base version would throw std::logic_error with the skill's id
// instead.
std::shared_ptr<ISkill> HeroResolveSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<HeroResolveSkill>();
}

void HeroResolveSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
