#pragma once

class ITargetable;

namespace UnitSystem {

// A unit's attack: the base attack or a skill's wrapper around it.
class IAction {
public:
    virtual ~IAction() = default;

    virtual void SetTarget(ITargetable* target) = 0;
    // The target is within reach.
    virtual bool CheckDistance() = 0;
    // One blow or shot.
    virtual void Execute() = 0;
};

}  // namespace UnitSystem
