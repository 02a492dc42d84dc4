/*
 * Gives a unit a faster attack animation and an aura through its damage chain. All of the effect
 * happens in the constructor; afterwards the object only sits in front of the wrapped damagable.
 * Health, radius and hits are forwarded to it, while the position comes straight from the unit's
 * transform.
 */
#include "game/Unit/Behavior/RighteousFuryBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Component/UnitAnimator.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

RighteousFuryBehaviour::RighteousFuryBehaviour(
    std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
    const ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::RighteousFurySkillConfig& config,
    float value)
    : _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _unitVfxsContainer(container.UnitVfxsContainer),
      _unitTransform(container.TransformUnit),
      _previous(std::move(previous)),
      _bonusPercentSpeedAttack(value),
      _baseAttackSpeed(container.Properties->AttackSpeed),
      _unitAnimator(container.Animator) {
    if (_unitVfxsContainer != nullptr && _vfxPrefab) {
        _unitVfxsContainer->SpawnVfx(_vfxPrefab, glm::vec3(0.0f));
    }
    // The bonus is a percentage of the base speed: 1.5 with a value of 20 gives 1.5 + 1.5 * 20 *
    // 0.01 = 1.8. It starts from the unit's properties, not the animator's present speed, so
    // wrapping again does not compound it.
    if (_unitAnimator != nullptr) {
        _unitAnimator->SetAttackSpeedAnimation(_baseAttackSpeed +
                                               _baseAttackSpeed * _bonusPercentSpeedAttack * 0.01f);
    }
}

float RighteousFuryBehaviour::OffsetDistance() const {
    return _previous->OffsetDistance();
}

float RighteousFuryBehaviour::HealthPercentage() const {
    return _previous->HealthPercentage();
}

// The attacker's position is ignored and the wrapped object is not asked, so any aim point of its
// own is bypassed; without a transform the origin is returned.
glm::vec3 RighteousFuryBehaviour::GetPosition(const glm::vec3& /*from*/) const {
    return _unitTransform != nullptr ? _unitTransform->position() : glm::vec3(0.0f);
}

void RighteousFuryBehaviour::TakeDamage(float damage, const std::string& icon,
                                        const engine::Gradient* color) {
    // A unit already at zero health takes no further hits, so the wrapped chain does not handle a
    // death twice through here.
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    _previous->TakeDamage(damage, icon, color);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
