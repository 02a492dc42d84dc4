#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class StunChanceSkillConfig;
}

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

// With a chance of round(v) % a direct hit, then up to three enemy units within 1.2 × reach stunned for
// Duration seconds, and the hit sound; otherwise the inner attack.
class StunChanceBehaviour final : public UnitSystem::IAction {
public:
    StunChanceBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                        const ::Velto::Velto_Runeclash::Skills::StunChanceSkillConfig& config, float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

private:
    std::shared_ptr<UnitSystem::IAction> _previous;
    ComponentContainer _container;
    std::string _hitClip;
    int _chance;
    float _baseDamage;
    int _seconds;
    engine::TemplateRef<ParticleController> _vfx;
    float _radius;
    ITargetable* _target = nullptr;
};

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
