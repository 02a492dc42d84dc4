/*
 * Creates PoisonMasterySkill through the container and registers its authored values.
 */
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/PoisonMasterySkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> PoisonMasterySkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<PoisonMasterySkill>();
}

void PoisonMasterySkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // The damage share, icon, gradient and sound are fields of this subclass, so the base type
    // would not give access to them.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
