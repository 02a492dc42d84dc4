/*
 * Builds a MultiShotBehaviour that takes over a unit's action, with the skill's value for its
 * current level.
 */
#include "game/Skills/SkillImplementation/MultiShotSkill.h"

#include "game/Unit/Behavior/MultiShotBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> MultiShotSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    // IsOpen() is not tested here, and a level of 0 goes to GetValue as it is.
    const float value = _config.GetValue(Level());
    return std::make_shared<Velto::Velto_Runeclash::Scripts::Unit::Behavior::MultiShotBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
