/*
 * Maps the Midas touch configuration to MidasTouchSkill and registers the configuration object.
 */
#include "game/Skills/SkillConfigs/MidasTouchSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/MidasTouchSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> MidasTouchSkillConfig::GetImplementation(engine::di::Container& container) const {
    // SkillConfigBase also defaults its type to MidasTouch, but that default builds nothing; only
    // this override leads to the skill.
    return container.Instantiate<MidasTouchSkill>();
}

void MidasTouchSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
