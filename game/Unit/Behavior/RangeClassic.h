#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/Interfaces/IAction.h"

namespace engine {
class Transform;
}

class Bullet;
class UnitProperties;

namespace UnitSystem {

// The base shot: in reach, a pooled bullet leaves the bullet spawn armed with the target's damagable and the
// unit's full damage, and the hit sound plays.
class RangeClassic final : public IAction {
public:
    RangeClassic(engine::Transform& transform, std::string hitClip, engine::TemplateRef<Bullet> bullet,
                 engine::Transform* bulletSpawn, std::shared_ptr<UnitProperties> properties);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    ITargetable* Target() const { return _target; }

private:
    engine::Transform& _transform;
    std::string _hitClip;
    engine::TemplateRef<Bullet> _bullet;
    engine::Transform* _bulletSpawn;
    std::shared_ptr<UnitProperties> _properties;
    float _offsetDistance = 0.0f;
    ITargetable* _target = nullptr;
};

}  // namespace UnitSystem
