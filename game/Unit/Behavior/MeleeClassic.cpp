/*
 * Implements the close-range attack and the reach test that the ranged base attack shares.
 * SetTarget stores the target and its radius, CheckDistance compares the two positions, and
 * Execute repeats that check before it deals damage. SetTarget therefore has to come first; until
 * then the target is null and Execute does nothing.
 */
#include "game/Unit/Behavior/MeleeClassic.h"

#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Unit/Component/UnitSpatialIndex.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/ParticleController.h"

namespace UnitSystem {

bool IsInReach(const glm::vec3& from, const ITargetable* target, float attackDistance, float offsetDistance) {
    if (target == nullptr) {
        return false;
    }
    const IDamagable* damagable = target->PeekDamagable();
    if (damagable == nullptr) {
        return false;
    }
    // The comparison is strict: with an attack distance of 2 and an offset of 0.5, a target 2.4
    // away is in reach and one exactly 2.5 away is not.
    return UnitSpatialIndex::Distance(from, damagable->GetPosition(from)) < attackDistance + offsetDistance;
}

MeleeClassic::MeleeClassic(engine::Transform& transform, std::string hitClip,
                           engine::TemplateRef<ParticleController> vfx, engine::Transform* hitContactSpot,
                           std::shared_ptr<UnitProperties> properties)
    : _transform(transform),
      _hitClip(std::move(hitClip)),
      _vfx(std::move(vfx)),
      _hitContactSpot(hitContactSpot),
      _properties(std::move(properties)) {}

void MeleeClassic::SetTarget(ITargetable* target) {
    _target = target;
    const std::shared_ptr<IDamagable> damagable = target != nullptr ? target->Damagable() : nullptr;
    // The radius is read once here, so a later change to it counts only after the next SetTarget;
    // no target or no damagable gives 0.
    _offsetDistance = damagable != nullptr ? damagable->OffsetDistance() : 0.0f;
}

bool MeleeClassic::CheckDistance() {
    return IsInReach(_transform.position(), _target, _properties->EnemyUnitAttackDistance, _offsetDistance);
}

void MeleeClassic::Execute() {
    // Passing this check also means _target is not null, which the dereference below relies on.
    if (!CheckDistance()) {
        return;
    }
    _target->Damagable()->TakeDamage(_properties->Damage);
    if (_vfx) {
        const glm::vec3 spot =
            _hitContactSpot != nullptr ? _hitContactSpot->position() : _transform.position();
        PoolManager::GetPool(_vfx, spot);
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBattleSound(_hitClip);
    }
}

}  // namespace UnitSystem
