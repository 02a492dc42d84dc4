#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs {
class HeroResolveSkillConfig;
}

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

// Every hit direct, for damage × (1 + v / 100). It keeps the target and the reach to itself: the inner attack
// never receives a target nor runs, so a ranged unit with it hits without bullets.
class HeroResolveBehaviour final : public UnitSystem::IAction {
public:
    static constexpr int _extraDamageStatIndex = 0;
    static constexpr int _hpEdgeStatIndex = 1;

    HeroResolveBehaviour(
        std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
        const ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::HeroResolveSkillConfig& config,
        float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    Velto::UnitVfxsContainer* _unitVfxsContainer;
    std::shared_ptr<UnitProperties> _unitProperties;
    engine::Transform* _unitTransform;
    std::shared_ptr<UnitSystem::IAction> _previous;
    std::shared_ptr<IHealth> _health;
    float _extraDamagePercent;
    float _enemyUnitAttackDistance;
    float _baseDamage;
    ITargetable* _target = nullptr;
    float _offsetDistance = 0.0f;
    float _extraDamage;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
