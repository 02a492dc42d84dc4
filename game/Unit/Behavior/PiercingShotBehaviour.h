#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

class ParticleController;
namespace Velto::Velto_Runeclash::Skills {
class PiercingShotSkillConfig;
}

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

// With a chance of v % (never at a tower) a bullet of the damage whose arrival sends a second one on from
// the unit's current target to the first enemy in the launch direction; otherwise the inner attack.
class PiercingShotBehaviour final : public UnitSystem::IAction,
                                    public std::enable_shared_from_this<PiercingShotBehaviour> {
public:
    PiercingShotBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                          const ::Velto::Velto_Runeclash::Skills::PiercingShotSkillConfig& config,
                          float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

private:
    void Pierce(const glm::vec3& direction);

    std::shared_ptr<UnitSystem::IAction> _action;
    ComponentContainer _container;
    std::string _hitClip;
    engine::TemplateRef<ParticleController> _vfx;
    float _chance;
    ITargetable* _target = nullptr;
};

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
