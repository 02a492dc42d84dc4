#pragma once

#include "engine/core/Event.h"

namespace Velto::Velto_Runeclash::Skills {

// One currency seen alone (the spell book sees the gems so).
class ICurrency {
public:
    virtual ~ICurrency() = default;

    // Raised after every change of the amount.
    virtual engine::Event<>& ValueUpdatedEvent() = 0;
    virtual int Get() = 0;
    virtual bool Have(int value) = 0;
    virtual void Add(int value) = 0;
    virtual void Reduce(int value) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
