/*
 * Creates SecondWindSkill through the container and registers its configuration.
 */
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/SecondWindSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> SecondWindSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<SecondWindSkill>();
}

void SecondWindSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // `Remainder`, the health left after a lethal hit, is declared on this subclass, so the object
    // is passed as that type.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
