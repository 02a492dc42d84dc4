/*
 * Creates RighteousFurySkill through the container and registers its configuration, from a
 * namespace separate from the one holding ISkill.
 */
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/RighteousFurySkill.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> RighteousFurySkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // `SkillImplementation::` is looked up outward through the enclosing namespaces, so moving
    // this class to another namespace can break the name.
    return container.Instantiate<SkillImplementation::RighteousFurySkill>();
}

void RighteousFurySkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs
