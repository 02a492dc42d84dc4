/*
 * Gives an attack a limited number of empowered hits before it falls back to the wrapped one.
 * While _charges is above zero, Execute spends one and strikes the target directly for raised
 * damage; otherwise it hands the attack to the wrapped action. The base damage is copied at
 * construction, so later changes to the properties do not reach the charged hits.
 */
#include "game/Unit/Behavior/MassExpertiseBehaviour.h"

#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

MassExpertiseBehaviour::MassExpertiseBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::MassExpertiseSkillConfig& config, float value)
    : _vfxPrefab(SkillBehaviourTools::Effect(config.Vfx)),
      _unitVfxsContainer(container.UnitVfxsContainer),
      _unitTransform(container.TransformUnit),
      _previous(std::move(previous)),
      _health(container.Health),
      _extraDamageercent(value),
      _baseDamage(container.Properties->Damage) {
    if (_unitVfxsContainer != nullptr && _vfxPrefab) {
        _unitVfxsContainer->SpawnVfx(_vfxPrefab, glm::vec3(0.0f));
    }
}

void MassExpertiseBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    const IDamagable* damagable = target != nullptr ? target->PeekDamagable() : nullptr;
    _offsetDistance = damagable != nullptr ? damagable->OffsetDistance() : 0.0f;
    // Needed even while charges last, because CheckDistance asks the wrapped action and a charged
    // hit goes out only if it agrees.
    _previous->SetTarget(target);
}

bool MassExpertiseBehaviour::CheckDistance() {
    return _previous->CheckDistance();
}

void MassExpertiseBehaviour::Execute() {
    // Returns before the charges are touched, so an attempt by a dead unit or out of reach costs
    // none.
    if ((_health != nullptr && _health->IsDie()) || !CheckDistance()) {
        return;
    }
    if (_charges <= 0) {
        _previous->Execute();
        return;
    }
    --_charges;
    // A damage of 60 with a value of 50 gives 60 * 50 * 0.01 + 60 = 90.
    SkillBehaviourTools::DirectHit(_target, _baseDamage * _extraDamageercent * 0.01f + _baseDamage);
    if (_unitVfxsContainer != nullptr && _vfxPrefab) {
        _unitVfxsContainer->DeactivateVfx(_vfxPrefab);
    }
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
