#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class ReviveSkillConfig;
}

namespace UnitSystem {

// Once a life, with a chance of v % drawn at every hit, a lethal hit instead brings the unit back to its
// maximum health.
class ReviveBehaviour final : public IDamagable {
public:
    ReviveBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                    const ::Velto::Velto_Runeclash::Skills::ReviveSkillConfig& config, float value);

    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

    bool IsSkillActivated() const { return _isSkillActivated; }

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    engine::Transform* _unitTransform;
    std::shared_ptr<IDamagable> _previous;
    std::shared_ptr<IHealth> _health;
    float _maxHealth;
    float _activateChancePercent;
    bool _isSkillActivated = false;
};

}  // namespace UnitSystem
