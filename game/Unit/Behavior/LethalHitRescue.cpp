/*
 * Wraps a unit's damage intake and, at most once per instance, softens a hit that would take the
 * health to zero or below. TakeDamage makes its roll, compares the damage with the current health
 * and, on a rescue, swaps the damage for what the subclass's RescuedDamage returns. Rescued or
 * not, a hit on a living unit then goes on to the wrapped intake.
 */
#include "game/Unit/Behavior/LethalHitRescue.h"

#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/ParticleController.h"

namespace UnitSystem {

LethalHitRescue::LethalHitRescue(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                                 const std::string& vfx, float value)
    : _vfxPrefab(SkillBehaviourTools::Effect(vfx)),
      _unitTransform(container.TransformUnit),
      _previous(std::move(previous)),
      _health(container.Health),
      _activateChancePercent(value) {}

float LethalHitRescue::OffsetDistance() const {
    return _previous->OffsetDistance();
}

float LethalHitRescue::HealthPercentage() const {
    return _previous->HealthPercentage();
}

glm::vec3 LethalHitRescue::GetPosition(const glm::vec3& /*from*/) const {
    return _unitTransform != nullptr ? _unitTransform->position() : glm::vec3(0.0f);
}

void LethalHitRescue::TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) {
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    // Drawn at every hit, lethal or not, so the generator's sequence does not hang on the unit's health.
    const bool drawn = SkillBehaviourTools::Roll(_activateChancePercent);
    const float current = _health != nullptr ? _health->CurrentHealth() : 0.0f;
    // At 30 health a hit of 30 counts as lethal and one of 29 does not. The damage is taken as it
    // arrives here, before anything the wrapped intake does to it. The null test keeps the
    // stand-by health of 0 from passing as lethal.
    if (!_isSkillActivated && _health != nullptr && current - damage <= 0.0f && drawn) {
        // Spent even when there is no effect or transform to show it with.
        _isSkillActivated = true;
        if (_vfxPrefab && _unitTransform != nullptr) {
            PoolManager::GetPool(_vfxPrefab, _unitTransform->position());
        }
        damage = RescuedDamage(current, damage);
    }
    _previous->TakeDamage(damage, icon, color);
}

}  // namespace UnitSystem
