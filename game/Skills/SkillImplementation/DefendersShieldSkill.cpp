/*
 * Turns the skill's current level into a value and puts a behaviour around the unit's damage
 * handler.
 */
#include "game/Skills/SkillImplementation/DefendersShieldSkill.h"

#include "game/Unit/Behavior/DefendersShieldBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<IDamagable> DefendersShieldSkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                                ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // Moving hands this call's reference to the wrapped handler over to Create, leaving
    // currentAction empty.
    return Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior::DefendersShieldBehaviour::Create(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
