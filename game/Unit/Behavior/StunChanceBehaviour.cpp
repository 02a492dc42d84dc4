/*
 * Wraps another attack action and, on a successful roll, replaces it with an instant hit on the
 * target and a stun for nearby enemy units. Damage, chance, stun time and radius are fixed in the
 * constructor, while positions are read at each Execute. The search is centred on the attacking
 * unit, so the target is stunned only when it is among the units found.
 */
#include "game/Unit/Behavior/StunChanceBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Buff/IBuffable.h"
#include "game/Buff/StunBuff.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

// The container must have Properties, which are read without a test. Later changes to Damage or
// EnemyUnitAttackDistance do not reach this object. A reach of 5 gives a radius of 6, and a value
// of 12.5 gives a chance of 12.
StunChanceBehaviour::StunChanceBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::StunChanceSkillConfig& config, float value)
    : _previous(std::move(previous)),
      _container(container),
      _hitClip(config.HitClip),
      _chance(SkillBehaviourTools::RoundHalfEven(value)),
      _baseDamage(container.Properties->Damage),
      _seconds(config.Duration),
      _vfx(SkillBehaviourTools::Effect(config.Vfx)),
      _radius(1.2f * container.Properties->EnemyUnitAttackDistance) {}

void StunChanceBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    _previous->SetTarget(target);
}

bool StunChanceBehaviour::CheckDistance() {
    return _previous->CheckDistance();
}

void StunChanceBehaviour::Execute() {
    if ((_container.Health != nullptr && _container.Health->IsDie()) || !CheckDistance()) {
        return;
    }
    if (!SkillBehaviourTools::Roll(static_cast<float>(_chance))) {
        _previous->Execute();
        return;
    }
    // Comes before the search, which therefore sees the enemy units as this hit left them.
    SkillBehaviourTools::DirectHit(_target, _baseDamage);
    if (_container.Detector != nullptr && _container.TransformUnit != nullptr) {
        const auto found =
            _container.Detector->FindNearest(_container.TransformUnit->position(), _radius, 3, false);
        // Empty when the detector has no enemy tower; the hit and the sound still happen.
        if (found) {
            for (ITargetable* unit : *found) {
                if (const std::shared_ptr<Velto::IBuffable> buffs = unit->BuffReceiver()) {
                    // One buff object for each unit, since it is bound to that unit's damagable.
                    buffs->Add(std::make_shared<Velto::StunBuff>(Velto::EBuff::Stun, unit->Damagable(),
                                                                 _seconds, _vfx));
                }
            }
        }
    }
    SkillBehaviourTools::PlayHit(_hitClip);
}

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
