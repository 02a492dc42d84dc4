/*
 * Builds a behaviour around the unit's action, using the value the config gives for the current
 * level.
 */
#include "game/Skills/SkillImplementation/MassExpertiseSkill.h"

#include "game/Unit/Behavior/MassExpertiseBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> MassExpertiseSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // Ownership of this reference passes to the behaviour, and currentAction is left empty.
    return std::make_shared<Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior::MassExpertiseBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
