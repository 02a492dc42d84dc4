/*
 * Supplies the two steps by which SkillFactory makes a SpeedMoveSkill: BindTo before the container
 * is built, GetImplementation after it.
 */
#include "game/Skills/SkillConfigs/SpeedMoveSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/SpeedMoveSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> SpeedMoveSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // The container must already hold what the skill's constructor asks for.
    return container.Instantiate<SpeedMoveSkill>();
}

void SpeedMoveSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto
