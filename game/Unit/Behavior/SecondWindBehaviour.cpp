/*
 * Lets a unit survive a lethal hit with a set amount of health by supplying the damage value that
 * replaces the hit.
 */
#include "game/Unit/Behavior/SecondWindBehaviour.h"

#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Unit/UnitProperties.h"

namespace UnitSystem {

SecondWindBehaviour::SecondWindBehaviour(
    std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::SecondWindSkillConfig& config, float value)
    : LethalHitRescue(std::move(previous), container, config.Vfx, value), _remainder(config.Remainder) {}

// The hit cancels out, leaving current - Remainder: with 30 health, a hit of 50 and a remainder of
// 1, (30 - 50 - 1) + 50 = 29, and 30 - 29 = 1.
float SecondWindBehaviour::RescuedDamage(float current, float damage) const {
    return (current - damage - _remainder) + damage;
}

}  // namespace UnitSystem
