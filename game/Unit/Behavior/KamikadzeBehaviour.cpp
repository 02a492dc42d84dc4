/*
 * Wraps a unit's damage intake and gives the killing hit a chance to set off an explosion.
 * TakeDamage looks at the health before and after the wrapped intake has run, so a hit reaches
 * Explode only if it found the unit alive and left it dead. Explode plays the effect, asks the
 * detector for targets around the unit and hits each one directly with a share of the base damage
 * copied at construction.
 */
#include "game/Unit/Behavior/KamikadzeBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/ParticleController.h"

namespace UnitSystem {

KamikadzeBehaviour::KamikadzeBehaviour(std::shared_ptr<IDamagable> previous,
                                       const ComponentContainer& container,
                                       const ::Velto::Velto_Runeclash::Skills::KamikadzeSkillConfig& config,
                                       float value)
    : _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _unitTransform(container.TransformUnit),
      _targetDetector(container.Detector),
      _previous(std::move(previous)),
      _explodePercentDamage(value),
      _explodePercentChance(config.PercentChance),
      _explodeRadius(config.ExplodeRadius),
      _baseDamage(container.Properties->Damage) {}

float KamikadzeBehaviour::OffsetDistance() const {
    return _previous->OffsetDistance();
}

float KamikadzeBehaviour::HealthPercentage() const {
    return _previous->HealthPercentage();
}

glm::vec3 KamikadzeBehaviour::GetPosition(const glm::vec3& /*from*/) const {
    return _unitTransform != nullptr ? _unitTransform->position() : glm::vec3(0.0f);
}

void KamikadzeBehaviour::TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) {
    // Without this, a further hit on a dead unit would find the health at zero below and roll for
    // another explosion.
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    _previous->TakeDamage(damage, icon, color);
    // The health is read again because the wrapped intake has just changed it. A hit that the unit
    // survives makes no roll.
    if (HealthPercentage() <= 0.0f && SkillBehaviourTools::Roll(_explodePercentChance)) {
        Explode();
    }
}

void KamikadzeBehaviour::Explode() {
    if (_unitTransform == nullptr) {
        return;
    }
    const glm::vec3 at = _unitTransform->position();
    // Shown before the detector is checked, so a unit without one still has its blast effect but
    // deals no damage.
    if (_vfxPrefab) {
        PoolManager::GetPool(_vfxPrefab, at);
    }
    if (_targetDetector == nullptr) {
        return;
    }
    const auto found = _targetDetector->FindDistance(at, _explodeRadius, false);
    if (!found) {
        return;
    }
    // Copied first: a blast that kills an attacker changes the enemy tower's list.
    const std::vector<ITargetable*> victims = *found;
    // The value is a percentage: a base of 80 with 150 gives 120, dealt in full to each victim and
    // not split among them.
    const float damage = _baseDamage * _explodePercentDamage * 0.01f;
    for (ITargetable* victim : victims) {
        SkillBehaviourTools::DirectHit(victim, damage);
    }
}

}  // namespace UnitSystem
