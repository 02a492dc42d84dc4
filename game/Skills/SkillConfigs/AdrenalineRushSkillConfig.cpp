/*
 * Connects this configuration to the container: BindTo registers it while the container is being
 * built, and GetImplementation later has the finished container make the AdrenalineRushSkill.
 */
#include "game/Skills/SkillConfigs/AdrenalineRushSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/AdrenalineRushSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> AdrenalineRushSkillConfig::GetImplementation(engine::di::Container& container) const {
    // No arguments are passed, so the container must supply what the constructor needs.
    return container.Instantiate<AdrenalineRushSkill>();
}

void AdrenalineRushSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
