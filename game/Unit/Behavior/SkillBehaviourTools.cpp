/*
 * Stateless helpers for skill behaviours: chance rolls, damage dealt at once or by a pooled
 * bullet, effect lookup and hit sounds. A null target, an empty bullet template or an absent sound
 * manager makes the call do nothing instead of failing. FireBullet only chooses the muzzle point
 * and passes everything on to FireBulletFrom.
 */
#include "game/Unit/Behavior/SkillBehaviourTools.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Pool/PoolManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Tower/TowerDamageHandler.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Utils/PercentageCalculator.h"

namespace UnitSystem {

bool SkillBehaviourTools::Roll(float percent) {
    return PercentageCalculator::CalculateChanceResponce(percent, engine::World::Current().GetRandom());
}

// nearbyint follows the current floating-point rounding mode, so halves go to even only in the
// default mode: 2.5 gives 2 and 3.5 gives 4.
int SkillBehaviourTools::RoundHalfEven(float x) {
    return static_cast<int>(std::nearbyint(x));
}

engine::TemplateRef<ParticleController> SkillBehaviourTools::Effect(const std::string& name) {
    if (const engine::TemplateRef<ParticleController>* found = EffectTemplates::Find(name)) {
        return *found;
    }
    return {};
}

void SkillBehaviourTools::DirectHit(ITargetable* target, float damage) {
    if (target == nullptr) {
        return;
    }
    if (IDamagable* damagable = target->PeekDamagable()) {
        damagable->TakeDamage(damage);
    }
}

void SkillBehaviourTools::FireBullet(const ComponentContainer& container,
                                     const std::shared_ptr<IDamagable>& damagable, float damage,
                                     std::function<void()> callback) {
    // The last resort is the world origin, so a container with neither transform still fires.
    const glm::vec3 muzzle = container.BulletSpawn != nullptr     ? container.BulletSpawn->position()
                             : container.TransformUnit != nullptr ? container.TransformUnit->position()
                                                                  : glm::vec3(0.0f);
    FireBulletFrom(container.BulletPrefab, muzzle, damagable, damage, std::move(callback));
}

void SkillBehaviourTools::FireBulletFrom(const engine::TemplateRef<Bullet>& bullet, const glm::vec3& from,
                                         const std::shared_ptr<IDamagable>& damagable, float damage,
                                         std::function<void()> callback) {
    // Tested before the pool is asked, so no bullet is taken out without someone to hit. The
    // callback is then dropped without being called.
    if (!bullet || damagable == nullptr) {
        return;
    }
    // Init takes the bullet's current position as its launch point, so the pool gets the muzzle
    // first.
    PoolManager::GetPool(bullet, from).Init(damagable, damage, std::move(callback));
}

void SkillBehaviourTools::PlayHit(const std::string& clip) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBattleSound(clip);
    }
}

bool SkillBehaviourTools::IsTower(const ITargetable* target) {
    // A target without a damagable counts as no tower, because dynamic_cast of a null pointer
    // gives null.
    return target != nullptr && dynamic_cast<const TowerDamageHandler*>(target->PeekDamagable()) != nullptr;
}

}  // namespace UnitSystem
