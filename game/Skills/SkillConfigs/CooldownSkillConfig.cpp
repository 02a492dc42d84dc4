/*
 * Hands this configuration to the builder and later creates the CooldownSkill through the
 * resulting container.
 */
#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/CooldownSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> CooldownSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<CooldownSkill>();
}

void CooldownSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Called on the concrete class, so the registration is for CooldownSkillConfig and not for
    // SkillConfigBase.
    builder.RegisterInstance(*this);
}

}  // namespace Velto
