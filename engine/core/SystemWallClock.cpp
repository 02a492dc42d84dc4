/*
 * Reads the current time from the standard library's system clock.
 */
#include "engine/core/SystemWallClock.h"

namespace engine {

IWallClock::TimePoint SystemWallClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

}  // namespace engine
