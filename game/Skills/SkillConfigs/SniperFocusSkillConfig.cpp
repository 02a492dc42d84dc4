/*
 * Links the SniperFocus configuration to its skill: BindTo registers the configuration with a
 * builder, and GetImplementation then has the container built from it construct the skill.
 */
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/SniperFocusSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> SniperFocusSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<SniperFocusSkill>();
}

void SniperFocusSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Here *this has the concrete type, which a shared base version could not offer.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
