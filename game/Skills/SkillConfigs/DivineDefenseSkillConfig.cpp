/*
 * Replaces the base configuration's throwing defaults with ones that build DivineDefenseSkill and
 * register this object.
 */
#include "game/Skills/SkillConfigs/DivineDefenseSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/DivineDefenseSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> DivineDefenseSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The result is handed out as ISkill, so callers need not know the concrete class.
    return container.Instantiate<DivineDefenseSkill>();
}

void DivineDefenseSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
