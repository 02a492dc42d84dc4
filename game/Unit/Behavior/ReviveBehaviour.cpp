/*
 * Turns a lethal hit into a full heal by supplying the damage value that replaces it, leaving the
 * chance and the once-a-life rule to LethalHitRescue.
 */
#include "game/Unit/Behavior/ReviveBehaviour.h"

#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Unit/UnitProperties.h"

namespace UnitSystem {

ReviveBehaviour::ReviveBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                                 const ::Velto::Velto_Runeclash::Skills::ReviveSkillConfig& config,
                                 float value)
    : LethalHitRescue(std::move(previous), container, config.Vfx, value),
      _maxHealth(container.Properties->MaxHealth) {}

// Below maximum health the result is negative, so it heals: at 30 of 100 it is -70, and 30 - (-70)
// = 100. The maximum is the one read at construction.
float ReviveBehaviour::RescuedDamage(float current, float /*damage*/) const {
    return current - _maxHealth;
}

}  // namespace UnitSystem
