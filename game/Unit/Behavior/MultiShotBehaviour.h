#pragma once

#include <memory>
#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"

namespace Velto::Velto_Runeclash::Skills {
class MultiShotSkillConfig;
}

namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior {

// Bullets at up to round(v) + 1 nearest enemies within twice the reach (the tower last), sharing twice the
// damage; the hit sound once. The inner attack never runs.
class MultiShotBehaviour final : public UnitSystem::IAction {
public:
    MultiShotBehaviour(std::shared_ptr<UnitSystem::IAction> previous, const ComponentContainer& container,
                       const ::Velto::Velto_Runeclash::Skills::MultiShotSkillConfig& config, float value);

    void SetTarget(ITargetable* target) override;
    bool CheckDistance() override;
    void Execute() override;

    int Count() const { return _count; }

private:
    std::shared_ptr<UnitSystem::IAction> _action;
    ComponentContainer _container;
    std::string _hitClip;
    int _count;
    float _radius;
};

}  // namespace Velto::Velto_Runeclash::Scripts::Unit::Behavior
