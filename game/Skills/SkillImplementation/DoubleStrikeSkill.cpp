/*
 * Reads the value for the skill's current level and wraps the unit's action in a behaviour built
 * with it.
 */
#include "game/Skills/SkillImplementation/DoubleStrikeSkill.h"

#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> DoubleStrikeSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // The wrapped action is moved in, so the new behaviour takes over this reference.
    return std::make_shared<Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior::DoubleStrikeBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
