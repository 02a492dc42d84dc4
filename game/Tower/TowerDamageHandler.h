#pragma once

#include <memory>

#include "game/Unit/Interfaces/IDamagable.h"

namespace engine {
class Transform;
}

class IHealth;
class UnitProperties;

// A tower's damage intake. Attackers aim at the point of a line across the tower straight in front of them
// (their own x, the aim transform's y and z), so they spread along the tower's width. No floating number.
class TowerDamageHandler final : public IDamagable {
public:
    TowerDamageHandler(std::shared_ptr<UnitProperties> properties, engine::Transform* attackTarget,
                       std::shared_ptr<IHealth> health);

    float OffsetDistance() const override { return _offsetDistance; }
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

private:
    std::shared_ptr<UnitProperties> _properties;
    engine::Transform* _transform;
    std::shared_ptr<IHealth> _health;
    float _offsetDistance;
};
