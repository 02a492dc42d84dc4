/*
 * Creates ReviveSkill through the container and registers the configuration behind it.
 */
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/ReviveSkill.h"

namespace Velto::Velto_Runeclash::Skills {

// A caller holding only a SkillConfigBase still gets ReviveSkill, because the call is virtual.
std::shared_ptr<ISkill> ReviveSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<ReviveSkill>();
}

void ReviveSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
