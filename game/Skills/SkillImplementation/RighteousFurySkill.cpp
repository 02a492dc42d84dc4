/*
 * Builds a RighteousFuryBehaviour from a unit's damagable, the container, the configuration and
 * the value for the skill's current level.
 */
#include "game/Skills/SkillImplementation/RighteousFurySkill.h"

#include "game/Unit/Behavior/RighteousFuryBehaviour.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation {

std::shared_ptr<IDamagable> RighteousFurySkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                              ComponentContainer container) {
    const float value = _config.GetValue(Level());
    // The new behaviour is returned as an IDamagable, so callers go on using the interface they
    // passed in.
    return std::make_shared<Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior::RighteousFuryBehaviour>(
        std::move(currentAction), container, _config, value);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillImplementation
