/*
 * Builds a PiercingShotBehaviour from a unit's action, the skill's configuration and the value for
 * its current level.
 */
#include "game/Skills/SkillImplementation/PiercingShotSkill.h"

#include "game/Unit/Behavior/PiercingShotBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> PiercingShotSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // currentAction is this call's own shared_ptr, so it can be moved on without a copy.
    return std::make_shared<Velto::Velto_Runeclash::Scripts::Unit::Behavior::PiercingShotBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
