#pragma once

#include "game/Buff/EBuff.h"

namespace Velto {

// One timed effect on a unit. Two buffs are equal when their kinds are equal.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual EBuff Type() const = 0;
    virtual void SetType(EBuff type) = 0;
    virtual void Update() = 0;
    // Still active.
    virtual bool Condition() = 0;

    bool Equals(const IBuff& other) const { return Type() == other.Type(); }
};

}  // namespace Velto
