#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/TemplateRef.h"

class Bullet;
class IDamagable;
class ITargetable;
class ParticleController;
struct ComponentContainer;

namespace UnitSystem {

// What the unit skills' behaviours share: the chance roll on the world's generator, direct hits, bullets,
// hit sounds and the effect templates that the balance names.
class SkillBehaviourTools {
public:
    // A uniform draw in [0, 1] from the current world's generator is at most percent / 100.
    static bool Roll(float percent);
    // The integer nearest to x, halves to the even neighbour.
    static int RoundHalfEven(float x);
    // The effect template a balance name points at; an empty one for an empty or unknown name.
    static engine::TemplateRef<ParticleController> Effect(const std::string& name);
    // The target's damagable at once, with the amount and without icon or colour.
    static void DirectHit(ITargetable* target, float damage);
    // A pooled bullet from the unit's bullet spawn (the unit itself without one) armed at the damagable;
    // nothing without a bullet template or damagable.
    static void FireBullet(const ComponentContainer& container, const std::shared_ptr<IDamagable>& damagable,
                           float damage, std::function<void()> callback = nullptr);
    // The same from a given point.
    static void FireBulletFrom(const engine::TemplateRef<Bullet>& bullet, const glm::vec3& from,
                               const std::shared_ptr<IDamagable>& damagable, float damage,
                               std::function<void()> callback = nullptr);
    static void PlayHit(const std::string& clip);
    // The target's damagable is a tower's.
    static bool IsTower(const ITargetable* target);
};

}  // namespace UnitSystem
