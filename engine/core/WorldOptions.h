#pragma once

#include <cstdint>

namespace engine {

struct WorldOptions {
    std::uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
    // Fixed steps run at most this many times per frame; the rest of the backlog is dropped,
    // so a long frame cannot snowball into ever longer ones.
    int maxFixedStepsPerFrame = 64;
};

}  // namespace engine
