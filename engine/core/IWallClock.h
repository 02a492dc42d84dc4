#pragma once

#include <chrono>

namespace engine {

// The real date and time as an absolute moment (UTC, so a change of the device's time zone moves nothing).
// What needs real time (cool-downs that run across restarts) reads it through this service, never the
// system clock itself, so that tests and tools can set it.
class IWallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~IWallClock() = default;
    virtual TimePoint UtcNow() const = 0;
};

}  // namespace engine
