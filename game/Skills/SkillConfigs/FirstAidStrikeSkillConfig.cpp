/*
 * Builds FirstAidSkill through the container and registers the matching configuration.
 */
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/FirstAidSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> FirstAidStrikeSkillConfig::GetImplementation(engine::di::Container& container) const {
    // The class names differ: the configuration says FirstAidStrike, the skill only FirstAid.
    // Searching for FirstAidStrikeSkill will not lead here.
    return container.Instantiate<FirstAidSkill>();
}

void FirstAidStrikeSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
