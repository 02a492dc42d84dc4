/*
 * Implements the ranged base attack, using the reach test defined with the melee one. SetTarget
 * stores the target and its radius, and Execute checks reach again, takes a bullet from the pool
 * and arms it. Damage is not dealt here but handed to the bullet along with the target's
 * damagable.
 */
#include "game/Unit/Behavior/RangeClassic.h"

#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Unit/Behavior/MeleeClassic.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"

namespace UnitSystem {

RangeClassic::RangeClassic(engine::Transform& transform, std::string hitClip,
                           engine::TemplateRef<Bullet> bullet, engine::Transform* bulletSpawn,
                           std::shared_ptr<UnitProperties> properties)
    : _transform(transform),
      _hitClip(std::move(hitClip)),
      _bullet(std::move(bullet)),
      _bulletSpawn(bulletSpawn),
      _properties(std::move(properties)) {}

void RangeClassic::SetTarget(ITargetable* target) {
    _target = target;
    const std::shared_ptr<IDamagable> damagable = target != nullptr ? target->Damagable() : nullptr;
    // Cached until the next SetTarget; a target without a damagable gets 0 and also fails the
    // reach test.
    _offsetDistance = damagable != nullptr ? damagable->OffsetDistance() : 0.0f;
}

bool RangeClassic::CheckDistance() {
    return IsInReach(_transform.position(), _target, _properties->EnemyUnitAttackDistance, _offsetDistance);
}

void RangeClassic::Execute() {
    // Without a bullet template the attack is skipped whole, sound included.
    if (!CheckDistance() || !_bullet) {
        return;
    }
    const glm::vec3 muzzle = _bulletSpawn != nullptr ? _bulletSpawn->position() : _transform.position();
    Bullet& bullet = PoolManager::GetPool(_bullet, muzzle);
    // Pooled bullets are reused, so each shot has to set the target and damage afresh.
    bullet.Init(_target->Damagable(), _properties->Damage, nullptr);
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBattleSound(_hitClip);
    }
}

}  // namespace UnitSystem
