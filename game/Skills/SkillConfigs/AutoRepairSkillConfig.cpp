/*
 * Puts this configuration into the container under construction and later lets that container make
 * the matching AutoRepairSkill.
 */
#include "game/Skills/SkillConfigs/AutoRepairSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/AutoRepairSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> AutoRepairSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<AutoRepairSkill>();
}

void AutoRepairSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Registered from the concrete class, so the builder sees AutoRepairSkillConfig rather than
    // the shared base type.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
