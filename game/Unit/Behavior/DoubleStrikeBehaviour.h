#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class DoubleStrikeSkillConfig;
}

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

// A hit that, with a chance of v %, strikes the target directly for twice the damage; otherwise the inner
// attack. The aura shown at wrapping goes at the first failed roll and stays gone for the life.
class DoubleStrikeBehaviour final : public UnitSystem::IAction {
public:
    DoubleStrikeBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                          const ::Velto::Velto_Runeclash::Skills::DoubleStrikeSkillConfig& config,
                          float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    bool IsVfxShown() const { return _vfxShown; }

private:
    Velto::UnitVfxsContainer* _unitVfxsContainer;
    engine::TemplateRef<ParticleController> _vfxPrefab;
    std::shared_ptr<UnitSystem::IAction> _previous;
    std::shared_ptr<IHealth> _health;
    float _baseDamage;
    float _modifier = 2.0f;
    float _pernentChanceActivate;
    ITargetable* _target = nullptr;
    bool _vfxShown = false;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
