/*
 * Builds a SecondWindBehaviour that receives a unit's damagable together with the skill's value
 * for its current level.
 */
#include "game/Skills/SkillImplementation/SecondWindSkill.h"

#include "game/Unit/Behavior/SecondWindBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<IDamagable> SecondWindSkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                           ComponentContainer container) {
    // Taken before the behaviour is made, which gets the finished number and not the level.
    const float value = _config.GetValue(Level());
    return std::make_shared<UnitSystem::SecondWindBehaviour>(std::move(currentAction), container, _config,
                                                             value);
}

}  // namespace Velto::Velto_Runeclash::Skills
