#pragma once

#include "game/Buff/EBuff.h"

namespace Velto {

// One timed effect on a unit. Two buffs are equal when their kinds are equal.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual EBuff Type() const = 0;
    virtual void SetType(EBuff type) = 0;
    // One frame, in game time.
    virtual void Update() = 0;
    // Still active.
    virtual bool Condition() = 0;

    bool Equals(const IBuff& other) const { return Type() == other.Type(); }

protected:
    // The one-second count of every kind: true when this frame ends a second. The excess over the second is
    // dropped, so a tick comes a frame or so after each whole second.
    static bool CountSecond(float& secondTime, int& seconds, float dt) {
        secondTime += dt;
        if (secondTime <= 1.0f) {
            return false;
        }
        seconds -= 1;
        secondTime = 0.0f;
        return true;
    }
};

}  // namespace Velto
