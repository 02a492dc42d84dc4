#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/tween/Gradient.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class PoisonMasterySkillConfig;
}

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

// Every shot a bullet of the damage; when it lands the unit's current target is poisoned for round(v)
// seconds, damage × PercentDamage a tick. A target whose present life began after the bullet left is spared:
// the poison was meant for an earlier life.
class PoisonMasteryBehaviour final : public UnitSystem::IAction,
                                     public std::enable_shared_from_this<PoisonMasteryBehaviour> {
public:
    PoisonMasteryBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                           const ::Velto::Velto_Runeclash::Skills::PoisonMasterySkillConfig& config,
                           float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    int Seconds() const { return _seconds; }

private:
    void Poison(ITargetable* launchTarget, int launchLife, int launchFrame);

    std::shared_ptr<UnitSystem::IAction> _action;
    ComponentContainer _container;
    std::string _hitClip;
    float _percentDamage;
    int _seconds;
    engine::TemplateRef<ParticleController> _vfx;
    std::string _icon;
    engine::Gradient _color;
    ITargetable* _target = nullptr;
};

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
