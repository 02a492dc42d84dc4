/*
 * Builds a ReviveBehaviour that takes over a unit's damagable, with the skill's value for its
 * current level.
 */
#include "game/Skills/SkillImplementation/ReviveSkill.h"

#include "game/Unit/Behavior/ReviveBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<IDamagable> ReviveSkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                       ComponentContainer container) {
    // The open flag plays no part here: a closed skill would wrap as well.
    const float value = _config.GetValue(Level());
    return std::make_shared<UnitSystem::ReviveBehaviour>(std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
