#pragma once

#include <memory>

#include "game/Unit/Interfaces/IDamagable.h"

namespace engine {
class Transform;
}

class HealthBase;
class IHealth;
class UnitProperties;

// A unit's base damage intake, made anew for each life. Attackers aim at the unit's own position; a hit shows
// its floating number, then reduces the health.
class UnitDamageHandler final : public IDamagable {
public:
    UnitDamageHandler(std::shared_ptr<UnitProperties> properties, engine::Transform& transform,
                      std::shared_ptr<IHealth> health);

    float OffsetDistance() const override { return _offsetDistance; }
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

    // CurrentHealth / InitialHealth clamped to 0..1; 0 when InitialHealth is 0.
    static float PercentageOf(const IHealth& health);

private:
    std::shared_ptr<UnitProperties> _properties;
    engine::Transform& _transform;
    std::shared_ptr<IHealth> _health;
    const HealthBase* _baseHealth;  // the same health when it is one (every unit's is), else none
    float _offsetDistance;
};
