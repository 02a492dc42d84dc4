#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/Interfaces/IAction.h"

namespace engine {
class Transform;
}

class ParticleController;
class UnitProperties;

namespace UnitSystem {

// The base close-combat blow: in reach (strictly below attack distance + the target's radius), the target
// takes the unit's full damage, a hit effect appears at the contact spot and the hit sound plays.
class MeleeClassic final : public IAction {
public:
    MeleeClassic(engine::Transform& transform, std::string hitClip,
                 engine::TemplateRef<ParticleController> vfx, engine::Transform* hitContactSpot,
                 std::shared_ptr<UnitProperties> properties);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    ITargetable* Target() const { return _target; }

private:
    engine::Transform& _transform;
    std::string _hitClip;
    engine::TemplateRef<ParticleController> _vfx;
    engine::Transform* _hitContactSpot;
    std::shared_ptr<UnitProperties> _properties;
    float _offsetDistance = 0.0f;
    ITargetable* _target = nullptr;
};

// Reach of both base attacks: the distance from `from` to the target's aim point for `from` is strictly below
// attackDistance + offsetDistance. False for a target without a damagable.
bool IsInReach(const glm::vec3& from, const ITargetable* target, float attackDistance, float offsetDistance);

}  // namespace UnitSystem
