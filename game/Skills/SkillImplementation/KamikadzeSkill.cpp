/*
 * Wraps the unit's damage handler in a behaviour that is given the value for the skill's current
 * level.
 */
#include "game/Skills/SkillImplementation/KamikadzeSkill.h"

#include "game/Unit/Behavior/KamikadzeBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<IDamagable> KamikadzeSkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                          ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // The former handler is moved into the new behaviour, so this function keeps no reference to
    // it.
    return std::make_shared<UnitSystem::KamikadzeBehaviour>(std::move(currentAction), container, _config,
                                                            value);
}

}  // namespace Velto::Velto_Runeclash::Skills
