/*
 * Replaces the wrapped attack's shot with a volley, while the wrapped action still receives the
 * target and decides reach. Execute looks for the nearest enemies around the unit, splits the
 * damage by how many were found and fires one bullet at each. The chosen target thus only opens
 * the attack; the bullets go to whatever the detector returns.
 */
#include "game/Unit/Behavior/MultiShotBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

// The count and the search radius are fixed here: a value of 2 allows 3 targets, and an attack
// distance of 3 searches within 6. Damage is read at each volley instead, so changes to it do take
// effect.
MultiShotBehaviour::MultiShotBehaviour(std::shared_ptr<UnitSystem::IAction> previous,
                                       const ComponentContainer& container,
                                       const ::Velto::Velto_Runeclash::Skills::MultiShotSkillConfig& config,
                                       float value)
    : _action(std::move(previous)),
      _container(container),
      _hitClip(config.HitClip),
      _count(SkillBehaviourTools::RoundHalfEven(value) + 1),
      _radius(2.0f * container.Properties->EnemyUnitAttackDistance) {}

void MultiShotBehaviour::SetTarget(ITargetable* target) {
    _action->SetTarget(target);
}

bool MultiShotBehaviour::CheckDistance() {
    return _action->CheckDistance();
}

void MultiShotBehaviour::Execute() {
    if ((_container.Health != nullptr && _container.Health->IsDie()) || !CheckDistance()) {
        return;
    }
    // A value that rounds to -1 or lower gives a count below 1, and then no search is made.
    if (_count >= 1 && _container.Detector != nullptr && _container.TransformUnit != nullptr) {
        const auto found =
            _container.Detector->FindNearest(_container.TransformUnit->position(), _radius, _count, true);
        if (found && !found->empty()) {
            // The split uses the number found, not the number allowed: with damage 10, four
            // targets take 5 each, while a lone target takes the full 20.
            const float damage = _container.Properties->Damage / (static_cast<float>(found->size()) * 0.5f);
            for (ITargetable* target : *found) {
                SkillBehaviourTools::FireBullet(_container, target->Damagable(), damage);
            }
        }
    }
    // Outside the search branch, so the sound plays even when no bullet was fired.
    SkillBehaviourTools::PlayHit(_hitClip);
}

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
