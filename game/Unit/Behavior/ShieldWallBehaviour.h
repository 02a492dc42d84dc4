#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

class HealthBarsContainer;
class ParticleController;
namespace engine::render {
class ParticleSystem;
}
namespace Velto::Velto_Runeclash::Skills {
class ShieldWallSkillConfig;
}

namespace UnitSystem {

// The first trunc(v) hits are absorbed (one shield particle per charge left, in the effect's burst). While
// charges remain the unit has no health bar; the last charge hides the effect and binds the green bar.
// Throws std::invalid_argument "Vfx is null" when the shown effect cannot be found.
class ShieldWallBehaviour final : public IDamagable {
public:
    ShieldWallBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
                        const ::Velto::Velto_Runeclash::Skills::ShieldWallSkillConfig& config, float value,
                        HealthBarsContainer* healthBarsContainer);

    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

    int ShieldCount() const { return _shieldCount; }

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    Velto::UnitVfxsContainer* _unitVfxsContainer;
    engine::Transform* _unitTransform;
    std::shared_ptr<IDamagable> _previous;
    std::shared_ptr<IHealth> _health;
    glm::vec2 _size;
    engine::Transform* _spawnHealthBarTransform;
    HealthBarsContainer* _healthBarsContainer;
    int _shieldCount;
    engine::render::ParticleSystem* _emission = nullptr;
};

}  // namespace UnitSystem
