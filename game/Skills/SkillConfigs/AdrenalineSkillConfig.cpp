/*
 * Registers this configuration with the builder and, once there is a container, has it create the
 * AdrenalineSkill.
 */
#include "game/Skills/SkillConfigs/AdrenalineSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/AdrenalineSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> AdrenalineSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    return container.Instantiate<AdrenalineSkill>();
}

void AdrenalineSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Here *this has the concrete type; in the base class it would be seen as the base type.
    builder.RegisterInstance(*this);
}

}  // namespace Velto
