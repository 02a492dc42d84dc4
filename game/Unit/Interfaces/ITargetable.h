#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/Buff/IBuffable.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Unit/Interfaces/IHealth.h"

// Something units can choose to fight: an enemy unit or the enemy tower. A target counts as alive while its
// Damagable exists and its HealthPercentage is above 0.
class ITargetable {
public:
    virtual ~ITargetable() = default;

    // The current outermost damage intake (the base handler or a skill's wrapper); none between lives.
    virtual std::shared_ptr<IDamagable> Damagable() const = 0;
    // The same intake without sharing its ownership, for a look within the current call (the per-frame checks
    // of every unit make it, and a shared copy costs them an atomic count on the target's block).
    virtual IDamagable* PeekDamagable() const = 0;
    virtual std::shared_ptr<IHealth> Health() const = 0;
    virtual std::shared_ptr<Velto::IBuffable> BuffReceiver() const = 0;
    // How many enemy units have chosen this one as their target.
    virtual int Workload() const = 0;
    virtual void SetWorkload(int value) = 0;
    // The engine object that is this target, whose token tells when it is gone (the default casts; the
    // components answer themselves, as a cast across their two bases searches the class tree each time).
    virtual engine::Object* TargetObject() { return dynamic_cast<engine::Object*>(this); }

    // Alive: the damagable exists and its health percentage is above 0.
    static bool IsTargetAlive(const ITargetable* target) {
        if (target == nullptr) {
            return false;
        }
        const IDamagable* damagable = target->PeekDamagable();
        return damagable != nullptr && damagable->HealthPercentage() > 0.0f;
    }
};
