/*
 * Creates PiercingShotSkill through the container and registers its configuration.
 */
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/PiercingShotSkill.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> PiercingShotSkillConfig::GetImplementation(engine::di::Container& container) const {
    return container.Instantiate<PiercingShotSkill>();
}

void PiercingShotSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    // Registering the subclass keeps `HitClip` within reach; the base configuration has no such
    // field.
    builder.RegisterInstance(*this);
}

}  // namespace Velto::Velto_Runeclash::Skills
