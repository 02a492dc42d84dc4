/*
 * Adds a chance for a shot to carry on to a second enemy. Execute either hands over to the wrapped
 * attack or fires its own bullet with a callback, and that callback later runs Pierce, which picks
 * the next enemy along the launch direction. The target is kept here as well as in the wrapped
 * action, because both the launch and the later Pierce need it.
 */
#include "game/Unit/Behavior/PiercingShotBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Component/TargetDetector.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

PiercingShotBehaviour::PiercingShotBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::PiercingShotSkillConfig& config, float value)
    : _action(std::move(previous)),
      _container(container),
      _hitClip(config.HitClip),
      _vfx(SkillBehaviourTools::Effect(config.Vfx)),
      _chance(value) {}

void PiercingShotBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    _action->SetTarget(target);
}

bool PiercingShotBehaviour::CheckDistance() {
    return _action->CheckDistance();
}

void PiercingShotBehaviour::Execute() {
    if ((_container.Health != nullptr && _container.Health->IsDie()) || !CheckDistance()) {
        return;
    }
    // The roll comes first, so a draw is spent even when the target is a tower. The wrapped attack
    // then does the whole job, and returning at once keeps this class from adding its own bullet
    // and sound.
    if (!SkillBehaviourTools::Roll(_chance) || SkillBehaviourTools::IsTower(_target)) {
        _action->Execute();
        return;
    }
    const glm::vec3 muzzle = _container.BulletSpawn != nullptr ? _container.BulletSpawn->position()
                                                               : _container.TransformUnit->position();
    // Taken at launch and captured by value, so Pierce follows the original line even if the unit
    // or its target has moved since. It is a plain difference of positions, not scaled to unit
    // length.
    const glm::vec3 direction = _target->PeekDamagable()->GetPosition(muzzle) - muzzle;
    // The bullet may land after this behaviour is gone; a weak pointer lets the callback do
    // nothing then, without extending the behaviour's life. This needs the object to be owned by a
    // shared_ptr, or lock() yields null and no second bullet follows.
    std::weak_ptr<PiercingShotBehaviour> self = weak_from_this();
    SkillBehaviourTools::FireBullet(_container, _target->Damagable(), _container.Properties->Damage,
                                    [self, direction] {
                                        if (auto behaviour = self.lock()) {
                                            behaviour->Pierce(direction);
                                        }
                                    });
    SkillBehaviourTools::PlayHit(_hitClip);
}

// Runs after the launch, so _target may by now be another unit or null, and the checks made in
// Execute have to be repeated. The second bullet starts at the current target's aim point and gets
// no callback here, so a shot pierces once at most.
void PiercingShotBehaviour::Pierce(const glm::vec3& direction) {
    if (_target == nullptr || _target->PeekDamagable() == nullptr || _container.Detector == nullptr) {
        return;
    }
    ITargetable* next = _container.Detector->FindByDirection(_target, direction);
    if (next == nullptr) {
        return;
    }
    const glm::vec3 from = _target->PeekDamagable()->GetPosition(_container.TransformUnit->position());
    SkillBehaviourTools::FireBulletFrom(_container.BulletPrefab, from, next->Damagable(),
                                        _container.Properties->Damage);
}

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
