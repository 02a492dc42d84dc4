/*
 * Builds a SniperFocusBehaviour that takes over a unit's action, with the value the configuration
 * gives for the skill's level.
 */
#include "game/Skills/SkillImplementation/SniperFocusSkill.h"

#include "game/Unit/Behavior/SniperFocusBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> SniperFocusSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    // Level() is passed on without a range check or a test of IsOpen().
    const float value = _config.GetValue(Level());
    return std::make_shared<Velto::Velto_Runeclash::Scripts::Unit::Behavior::SniperFocusBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
