#pragma once

#include <chrono>

namespace engine::platform {

// Measures real frame times and holds frames to a target rate. Wall-clock time lives here, in the
// platform layer; the game only ever sees the dt it is given.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer();

    // Real seconds since the previous call (the first: since construction), at most maxDt.
    float Tick(float maxDt = 0.25f);
    // Waits out the rest of the frame so frames start 1/framesPerSecond apart; <= 0 does not wait.
    // A late frame resets the schedule instead of rushing to catch up.
    void Wait(int framesPerSecond);

private:
    Clock::time_point _last;
    Clock::time_point _next;
};

}  // namespace engine::platform
