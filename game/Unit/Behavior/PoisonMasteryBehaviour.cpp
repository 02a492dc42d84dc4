/*
 * Fires a normal bullet and applies poison once it lands. Execute records who was aimed at, which
 * life that unit was in and the current frame, and passes all three through the bullet's callback
 * to Poison. Poison acts on the target held at landing and uses the record to reject a unit that
 * has started a new life since the launch. Reach is still decided by the wrapped action, whose own
 * Execute is not called.
 */
#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"

#include "engine/core/World.h"
#include "game/Buff/IBuffable.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitProperties.h"

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

namespace {

// A null target or one that is not a Unit gives 0; Poison repeats the cast and skips the life
// check for such targets, so this 0 is not compared there.
int LifeOf(ITargetable* target) {
    const auto* unit = dynamic_cast<const ::Unit*>(target);
    return unit != nullptr ? unit->LifeCount() : 0;
}

}  // namespace

PoisonMasteryBehaviour::PoisonMasteryBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::PoisonMasterySkillConfig& config, float value)
    : _action(std::move(previous)),
      _container(container),
      _hitClip(config.HitClip),
      _percentDamage(config.PercentDamage),
      _seconds(SkillBehaviourTools::RoundHalfEven(value)),
      _vfx(SkillBehaviourTools::Effect(config.Vfx)),
      _icon(config.Icon),
      _color(config.Color) {}

void PoisonMasteryBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    _action->SetTarget(target);
}

bool PoisonMasteryBehaviour::CheckDistance() {
    return _action->CheckDistance();
}

void PoisonMasteryBehaviour::Execute() {
    if ((_container.Health != nullptr && _container.Health->IsDie()) || !CheckDistance()) {
        return;
    }
    ITargetable* launchTarget = _target;
    // Must be read before the bullet leaves, since by landing the unit may have died and returned
    // under the same pointer.
    const int launchLife = LifeOf(launchTarget);
    const int launchFrame = engine::World::Current().GetClock().frameCount();
    // Lets the bullet outlive this behaviour: if the behaviour is gone at landing, no poison is
    // applied. It works only while a shared_ptr owns the object.
    std::weak_ptr<PoisonMasteryBehaviour> self = weak_from_this();
    SkillBehaviourTools::FireBullet(_container, _target->Damagable(), _container.Properties->Damage,
                                    [self, launchTarget, launchLife, launchFrame] {
                                        if (auto behaviour = self.lock()) {
                                            behaviour->Poison(launchTarget, launchLife, launchFrame);
                                        }
                                    });
    SkillBehaviourTools::PlayHit(_hitClip);
}

// launchTarget serves only as an identity to compare and is never dereferenced, since that unit
// may no longer be the one aimed at.
void PoisonMasteryBehaviour::Poison(ITargetable* launchTarget, int launchLife, int launchFrame) {
    ITargetable* target = _target;
    if (target == nullptr || !ITargetable::IsTargetAlive(target)) {
        return;
    }
    // Say the shot left at frame 100 with its target in life 3. The same unit now in life 4 is
    // spared; a different unit is spared if its life began at frame 120, but poisoned if it began
    // at frame 80 or at 100 itself.
    if (const auto* unit = dynamic_cast<const ::Unit*>(target)) {
        // The launch target must be in the same life; another one must have begun its life by the launch.
        if (target == launchTarget ? unit->LifeCount() != launchLife : unit->LifeStartFrame() > launchFrame) {
            return;
        }
    }
    const std::shared_ptr<Velto::IBuffable> buffs = target->BuffReceiver();
    if (buffs == nullptr) {
        return;
    }
    // The damage is read at landing, not at launch. PercentDamage is used as a plain factor
    // without dividing by 100: damage 20 with 0.1 gives 2 a tick.
    buffs->Add(std::make_shared<Velto::PoisonBuff>(Velto::EBuff::Poisoning, target->Damagable(), _seconds,
                                                   _container.Properties->Damage * _percentDamage, _icon,
                                                   _color, _vfx));
}

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
