/*
 * Looks up the value for the skill's current level and places a behaviour holding the unit's
 * former action around it.
 */
#include "game/Skills/SkillImplementation/HeroResolveSkill.h"

#include "game/Unit/Behavior/HeroResolveBehaviour.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

std::shared_ptr<UnitSystem::IAction> HeroResolveSkill::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // Moving avoids an extra shared reference; currentAction is empty afterwards and must not be
    // used again.
    return std::make_shared<Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior::HeroResolveBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
