/*
 * Makes WaveBreakerSkill from a container, after the configuration has put itself into the builder
 * behind that container.
 */
#include "game/Skills/SkillConfigs/WaveBreakerSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/WaveBreakerSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> WaveBreakerSkillConfig::GetImplementation(engine::di::Container& container) const {
    // This is the one place in the class that names the skill, so another implementation would be
    // swapped in here.
    return container.Instantiate<WaveBreakerSkill>();
}

void WaveBreakerSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
