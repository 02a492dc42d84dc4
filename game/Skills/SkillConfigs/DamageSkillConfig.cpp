/*
 * Connects the damage skill's configuration to DamageSkill by way of the container.
 */
#include "game/Skills/SkillConfigs/DamageSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/DamageSkill.h"

namespace Velto {

// The return type is qualified because ISkill lives in a nested namespace that this file's `Velto`
// does not open.
std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> DamageSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<DamageSkill>();
}

void DamageSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto
