#pragma once

#include "engine/core/Event.h"

// The health of a unit or a tower.
//  - Reduce does nothing once IsDie; otherwise it subtracts the damage, raises OnChangeHealth(damage)
//    while the result stays above 0, and at 0 or below sets IsDie and raises Died (a lethal hit raises only
//    Died).
//  - Restart clears IsDie and fills CurrentHealth and InitialHealth from the properties' MaxHealth.
//  - Increase never raises CurrentHealth above InitialHealth.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual bool IsDie() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual float InitialHealth() const = 0;
    // The damage of a hit that left the holder alive.
    virtual engine::Event<float>& OnChangeHealth() = 0;
    // The health after a heal, and the amount healed.
    virtual engine::Event<float, float>& OnIncreaseHealth() = 0;
    virtual engine::Event<>& Died() = 0;
    virtual void Restart() = 0;
    virtual void Reduce(float damage) = 0;
    virtual void Increase(float heal) = 0;
};
