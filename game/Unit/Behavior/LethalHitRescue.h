#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

class ParticleController;

namespace UnitSystem {

// Once a life, with a chance of v % drawn at every hit, a hit that would kill the unit is turned into one
// that leaves it standing (how much it leaves is the subclass's); the rescue plays its effect at the unit.
class LethalHitRescue : public IDamagable {
public:
    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

    bool IsSkillActivated() const { return _isSkillActivated; }

protected:
    LethalHitRescue(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                    const std::string& vfx, float value);

    // The damage that the rescued hit deals instead, given the unit's current health.
    virtual float RescuedDamage(float current, float damage) const = 0;

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    engine::Transform* _unitTransform;
    std::shared_ptr<IDamagable> _previous;
    std::shared_ptr<IHealth> _health;
    float _activateChancePercent;
    bool _isSkillActivated = false;
};

}  // namespace UnitSystem
