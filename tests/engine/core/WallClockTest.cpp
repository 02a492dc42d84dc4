/*
 * Checks that the manual clock holds still until it is moved, in either direction, and that the
 * system clock agrees with std::chrono::system_clock.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/ManualWallClock.h"
#include "engine/core/SystemWallClock.h"

namespace {

using namespace std::chrono_literals;

TEST(WallClockTest, TheManualClockMovesOnlyWhenToldAndMayGoBack) {
    const engine::IWallClock::TimePoint start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
    engine::ManualWallClock clock(start);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.UtcNow(), start);
    clock.Advance(90s);
    EXPECT_EQ(clock.UtcNow(), start + 90s);
    // A negative step is allowed and adds to the earlier one, leaving the clock at start + 90s -
    // 24h.
    clock.Advance(-std::chrono::hours(24));
    EXPECT_EQ(clock.UtcNow(), start + 90s - 24h);
    clock.Set(start);
    EXPECT_EQ(clock.UtcNow(), start);
}

TEST(WallClockTest, TheSystemClockReadsTheDevicesMoment) {
    const engine::SystemWallClock clock;
    // Readings on both sides bracket the clock's own, so no tolerance is needed.
    const auto before = std::chrono::system_clock::now();
    const auto now = clock.UtcNow();
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
