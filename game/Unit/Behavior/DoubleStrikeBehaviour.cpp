/*
 * Wraps an attack so that each Execute in reach rolls once: a success strikes the stored target
 * directly in place of the wrapped attack, a failure runs the wrapped attack. SetTarget feeds both
 * paths, because the direct strike needs its own pointer while the wrapped attack also answers the
 * range check. The damage is copied at construction, so later changes to the unit's properties do
 * not reach the double strike.
 */
#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"

#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

DoubleStrikeBehaviour::DoubleStrikeBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::DoubleStrikeSkillConfig& config, float value)
    : _unitVfxsContainer(container.UnitVfxsContainer),
      _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _previous(std::move(previous)),
      _health(container.Health),
      _baseDamage(container.Properties->Damage),
      _pernentChanceActivate(value) {
    if (_unitVfxsContainer != nullptr && _vfxPrefab) {
        _unitVfxsContainer->SpawnVfx(_vfxPrefab, glm::vec3(0.0f));
        // Set only when both the container and the effect exist, which lets Execute use the
        // container without a null check.
        _vfxShown = true;
    }
}

void DoubleStrikeBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    _previous->SetTarget(target);
}

bool DoubleStrikeBehaviour::CheckDistance() {
    return _previous->CheckDistance();
}

void DoubleStrikeBehaviour::Execute() {
    if ((_health != nullptr && _health->IsDie()) || !CheckDistance()) {
        return;
    }
    // Life and reach are tested first, so an attempt that cannot land makes no roll and keeps the
    // aura.
    if (SkillBehaviourTools::Roll(_pernentChanceActivate)) {
        // A base damage of 40 deals 40 * 2 = 80.
        SkillBehaviourTools::DirectHit(_target, _baseDamage * _modifier);
        return;
    }
    if (_vfxShown) {
        _unitVfxsContainer->DeactivateVfx(_vfxPrefab);
        _vfxShown = false;
    }
    _previous->Execute();
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
