#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class KamikadzeSkillConfig;
}

namespace UnitSystem {

// Hits pass through; the one that leaves the unit dead rolls PercentChance % to explode: the effect at the
// unit and a direct hit of damage × v / 100 on every enemy unit within ExplodeRadius.
class KamikadzeBehaviour final : public IDamagable {
public:
    KamikadzeBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                       const ::Velto::Velto_Runeclash::Skills::KamikadzeSkillConfig& config, float value);

    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

private:
    void Explode();

    engine::TemplateRef<ParticleController> _vfxPrefab;
    engine::Transform* _unitTransform;
    std::shared_ptr<TargetDetector> _targetDetector;
    std::shared_ptr<IDamagable> _previous;
    float _explodePercentDamage;
    float _explodePercentChance;
    float _explodeRadius;
    float _baseDamage;
};

}  // namespace UnitSystem
