#pragma once

#include "engine/core/IWallClock.h"

namespace engine {

// A clock that stands still until it is set or moved on (tests, the simulator); it may also go back, as a
// device clock can.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(TimePoint start = TimePoint{}) : _now(start) {}

    TimePoint UtcNow() const override { return _now; }
    void Set(TimePoint now) { _now = now; }
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        _now += std::chrono::duration_cast<TimePoint::duration>(by);
    }

private:
    TimePoint _now;
};

}  // namespace engine
