/*
 * Declares a wrapper around another attack: the class is itself an IAction and shares ownership of
 * the IAction it is given, so attacks can be layered. The effect container, the unit's transform
 * and the target are plain pointers that it does not own, so they must outlive their use here.
 */
#pragma once

#include <memory>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class MassExpertiseSkillConfig;
}

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

// The first hit of a life is direct, for damage × (1 + v / 100), and hides the aura; later hits are the
// inner attack.
class MassExpertiseBehaviour final : public UnitSystem::IAction {
public:
    MassExpertiseBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                           const ::Velto::Velto_Runeclash::Skills::MassExpertiseSkillConfig& config,
                           float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    int Charges() const { return _charges; }

private:
    engine::TemplateRef<ParticleController> _vfxPrefab;
    Velto::UnitVfxsContainer* _unitVfxsContainer;
    engine::Transform* _unitTransform;
    std::shared_ptr<UnitSystem::IAction> _previous;
    std::shared_ptr<IHealth> _health;
    float _extraDamageercent;
    float _baseDamage;
    ITargetable* _target = nullptr;
    float _offsetDistance = 0.0f;
    // Starts at one, in step with the single strengthened hit of a life; Charges() lets callers
    // read the count without changing it.
    int _charges = 1;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
