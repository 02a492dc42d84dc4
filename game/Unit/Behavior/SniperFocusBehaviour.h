#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class SniperFocusSkillConfig;
}

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

// With a chance of v % (never at a tower) a bullet worth the target's health at firing, and a one-shot
// effect above the unit under its effect container; otherwise the inner attack.
class SniperFocusBehaviour final : public UnitSystem::IAction {
public:
    static constexpr float kVfxHeight = 4.5f;

    SniperFocusBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                         const ::Velto::Velto_Runeclash::Skills::SniperFocusSkillConfig& config, float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

private:
    std::shared_ptr<UnitSystem::IAction> _action;
    ComponentContainer _container;
    std::string _hitClip;
    engine::TemplateRef<ParticleController> _vfx;
    float _chance;
    ITargetable* _target = nullptr;
};

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
