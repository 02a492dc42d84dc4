#pragma once

#include <memory>

#include "game/Buff/EBuff.h"
#include "game/Buff/IBuff.h"

namespace Velto {

// What receives buffs: a unit's buff receiver, or a tower's (which ignores them).
class IBuffable {
public:
    virtual ~IBuffable() = default;

    virtual void Add(std::shared_ptr<IBuff> newBuff) = 0;
    // Removes every buff with its exit effect.
    virtual void Reset() = 0;
    // Ticks the buffs (a unit calls it every frame in which it holds any).
    virtual void Update() = 0;
    virtual bool IsActiveBuff(EBuff eBuff) const = 0;
};

}  // namespace Velto
