/*
 * Builds XpBoostSkill for the XpBoost configuration, whose BindTo has to feed the builder before
 * GetImplementation gets the finished container.
 */
#include "game/Skills/SkillConfigs/XpBoostSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/XpBoostSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> XpBoostSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<XpBoostSkill>();
}

void XpBoostSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Being const, BindTo passes a const XpBoostSkillConfig.
    builder.RegisterInstance(*this);
}

}  // namespace Velto
