/*
 * Builds a StunChanceBehaviour from a unit's action, the container and the skill's value for its
 * current level.
 */
#include "game/Skills/SkillImplementation/StunChanceSkill.h"

#include "game/Unit/Behavior/StunChanceBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> StunChanceSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // The move passes this call's share of the action to the new behaviour.
    return std::make_shared<Velto::Velto_Runeclash::Scripts::Unit::Behavior::StunChanceBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
