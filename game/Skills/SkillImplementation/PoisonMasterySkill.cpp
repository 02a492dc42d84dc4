/*
 * Builds a PoisonMasteryBehaviour around the action it is given, with the value GetValue returns
 * for the skill's level.
 */
#include "game/Skills/SkillImplementation/PoisonMasterySkill.h"

#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<UnitSystem::IAction> PoisonMasterySkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    // Read afresh on each call, so a wrap made after IncreaseLevel uses the new level.
    const float value = _config.GetValue(Level());
    return std::make_shared<Velto::Velto_Runeclash::Scripts::Unit::Behavior::PoisonMasteryBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Velto_Runeclash::Skills
