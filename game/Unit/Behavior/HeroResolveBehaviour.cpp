/*
 * Replaces a unit's attack with a direct hit of raised damage. SetTarget stores the target and its
 * offset distance, CheckDistance measures the reach from the unit's position with that offset, and
 * Execute strikes when the unit is alive and in reach. The damage is fixed at construction, so the
 * target and its offset are the only state that changes afterwards.
 */
#include "game/Unit/Behavior/HeroResolveBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Unit/Behavior/MeleeClassic.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

// A damage of 50 with a value of 30 gives 50 * 30 * 0.01 = 15 extra, so each hit deals 65. The
// initialisers read the arguments and not each other's members, so the order in which the fields
// are declared does not matter.
HeroResolveBehaviour::HeroResolveBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::HeroResolveSkillConfig& config,
    float value)
    : _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _unitVfxsContainer(container.UnitVfxsContainer),
      _unitProperties(container.Properties),
      _unitTransform(container.TransformUnit),
      _previous(std::move(previous)),
      _health(container.Health),
      _extraDamagePercent(value),
      _enemyUnitAttackDistance(container.Properties->EnemyUnitAttackDistance),
      _baseDamage(container.Properties->Damage),
      _extraDamage(container.Properties->Damage * value * 0.01f) {
    if (_unitVfxsContainer != nullptr && _vfxPrefab) {
        _unitVfxsContainer->SpawnVfx(_vfxPrefab, glm::vec3(0.0f));
    }
}

void HeroResolveBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    const IDamagable* damagable = target != nullptr ? target->PeekDamagable() : nullptr;
    // Read once per target, so a changed offset is seen only after the next SetTarget. A target
    // with no damagable part counts as 0.
    _offsetDistance = damagable != nullptr ? damagable->OffsetDistance() : 0.0f;
}

bool HeroResolveBehaviour::CheckDistance() {
    // With no transform there is no position to measure from: the target is never in reach and
    // Execute does nothing.
    return _unitTransform != nullptr && UnitSystem::IsInReach(_unitTransform->position(), _target,
                                                              _enemyUnitAttackDistance, _offsetDistance);
}

void HeroResolveBehaviour::Execute() {
    if ((_health != nullptr && _health->IsDie()) || !CheckDistance()) {
        return;
    }
    SkillBehaviourTools::DirectHit(_target, _baseDamage + _extraDamage);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
