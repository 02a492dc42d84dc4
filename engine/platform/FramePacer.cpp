/*
 * Keeps two independent times: Tick() measures dt from _last, while Wait() holds frames to the
 * schedule in _next.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine::platform {

FramePacer::FramePacer() : _last(Clock::now()), _next(_last) {}

float FramePacer::Tick(float maxDt) {
    const Clock::time_point now = Clock::now();
    const float dt = std::chrono::duration<float>(now - _last).count();
    _last = now;
    return std::clamp(dt, 0.0f, maxDt);
}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        _next = Clock::now();
        return;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // Counts from the previous due time instead of from now, so small oversleeps do not add up: at
    // 50 frames per second the due times stay 20 ms apart even when one wait ends 1 ms late.
    _next += period;
    const Clock::time_point now = Clock::now();
    if (_next <= now) {
        _next = now;
        return;
    }
    // Sleep most of the way, then yield for the last stretch, which sleep overshoots.
    const auto spin = std::chrono::milliseconds(2);
    if (_next - now > spin) {
        std::this_thread::sleep_for(_next - now - spin);
    }
    while (Clock::now() < _next) {
        std::this_thread::yield();
    }
}

}  // namespace engine::platform
