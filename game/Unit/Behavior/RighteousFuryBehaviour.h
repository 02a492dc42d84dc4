/*
 * Declares a damagable that wraps another one, so that it can stand wherever the unit's own
 * damagable is expected. It shares ownership of the wrapped object, which keeps the chain below it
 * alive, but holds the effect container, transform and animator as plain pointers that must
 * outlive their use.
 */
#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

class ParticleController;
namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs {
class RighteousFurySkillConfig;
}

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

// At wrapping the aura shows and the attack animation runs v % faster; hits pass through unchanged.
class RighteousFuryBehaviour final : public IDamagable {
public:
    static constexpr int _extraSpeedAttackStatIndex = 0;
    static constexpr int _hpEdgeStatIndex = 1;

    RighteousFuryBehaviour(
        std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
        const ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::RighteousFurySkillConfig&
            config,
        float value);

    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    // Default arguments follow the static type of the call, so a caller holding an IDamagable gets
    // the defaults declared there, not these.
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    Velto::UnitVfxsContainer* _unitVfxsContainer;
    engine::Transform* _unitTransform;
    std::shared_ptr<IDamagable> _previous;
    float _bonusPercentSpeedAttack;
    // A copy taken at construction; later changes to the unit's attack speed do not reach it.
    float _baseAttackSpeed;
    UnitAnimator* _unitAnimator;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
