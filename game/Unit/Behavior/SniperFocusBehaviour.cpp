/*
 * Wraps another attack action and, on a successful roll against anything but a tower, replaces
 * that attack with a bullet whose damage is the target's current health. SetTarget keeps the
 * target here and passes it on, so both kinds of attack aim at the same one. A target must be set
 * before Execute, and the wrapped action alone decides whether it is in range.
 */
#include "game/Unit/Behavior/SniperFocusBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

SniperFocusBehaviour::SniperFocusBehaviour(
    std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::SniperFocusSkillConfig& config, float value)
    : _action(std::move(previous)),
      _container(container),
      _hitClip(config.HitClip),
      _vfx(SkillBehaviourTools::Effect(config.Vfx)),
      _chance(value) {}

void SniperFocusBehaviour::SetTarget(ITargetable* target) {
    _target = target;
    _action->SetTarget(target);
}

bool SniperFocusBehaviour::CheckDistance() {
    return _action->CheckDistance();
}

void SniperFocusBehaviour::Execute() {
    if ((_container.Health != nullptr && _container.Health->IsDie()) || !CheckDistance()) {
        return;
    }
    // The roll comes first, so a draw is spent even against a tower; swapping the tests would
    // shift the generator's sequence.
    if (!SkillBehaviourTools::Roll(_chance) || SkillBehaviourTools::IsTower(_target)) {
        _action->Execute();
        return;
    }
    if (_vfx && _container.UnitVfxsContainer != nullptr) {
        engine::Transform& parent = _container.UnitVfxsContainer->transform();
        ParticleController& effect =
            PoolManager::GetPool(_vfx, parent.position() + glm::vec3(0.0f, kVfxHeight, 0.0f));
        effect.transform().SetParent(&parent);
    }
    const std::shared_ptr<IHealth> health = _target->Health();
    // Fixed at firing: a target healed from 80 to 100 during the flight is still hit for 80.
    // Without a health object the bullet flies with 0 damage.
    const float damage = health != nullptr ? health->CurrentHealth() : 0.0f;
    SkillBehaviourTools::FireBullet(_container, _target->Damagable(), damage);
    SkillBehaviourTools::PlayHit(_hitClip);
}

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
