/*
 * Lets a factory that sees only the configuration interface obtain a TauntingPresenceSkill, with
 * the configuration itself among the registrations used to build it.
 */
#include "game/Skills/SkillConfigs/TauntingPresenceSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/TauntingPresenceSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> TauntingPresenceSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // The concrete pointer converts to ISkill, so callers need not know the class.
    return container.Instantiate<TauntingPresenceSkill>();
}

void TauntingPresenceSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
