/*
 * Produces a number stream from two 64-bit words of state. SplitMix spreads a seed over both
 * words, and the integers, floats and points are all derived from NextU64, so the number of draws
 * made so far decides what comes next. The state must not be all zero, which both setters see to.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(std::uint64_t seed) {
    _seed = seed;
    std::uint64_t x = seed;
    _state[0] = SplitMix(x);
    _state[1] = SplitMix(x);
    // From an all-zero state the shifts and xors below would give zero for ever.
    if (_state[0] == 0 && _state[1] == 0) {
        _state[1] = 1;
    }
}

void Random::SetState(const std::array<std::uint64_t, 2>& state) {
    _state[0] = state[0];
    _state[1] = state[1];
    if (_state[0] == 0 && _state[1] == 0) {
        _state[1] = 1;
    }
}

std::uint64_t Random::NextU64() {
    // xorshift128+
    std::uint64_t s1 = _state[0];
    const std::uint64_t s0 = _state[1];
    const std::uint64_t result = s0 + s1;
    _state[0] = s0;
    s1 ^= s1 << 23;
    _state[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits first, since the difference can overflow an int, as from INT_MIN to
    // INT_MAX.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // The limit is a multiple of span: for span 10 it is 2^64 - 6, and the few draws from there up
    // are thrown away.
    std::uint64_t r = NextU64();
    while (r >= limit) {
        r = NextU64();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24], so both 0 and 1 can come out.
    const std::uint64_t bits = NextU64() >> 40;  // 0 .. 2^24 - 1
    // Drawn even when it is not needed, so each call moves the stream on by two steps.
    const std::uint64_t extra = NextU64() & 1u;  // lets the top value 2^24 appear
    const std::uint64_t v = (bits == 0xFFFFFFu && extra) ? 0x1000000u : bits;
    return static_cast<float>(static_cast<double>(v) / 16777216.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        const float t = minInclusive;
        minInclusive = maxInclusive;
        maxInclusive = t;
    }
    const float t = Value();
    if (t >= 1.0f) {
        return maxInclusive;  // exact, whatever the rounding of the span
    }
    const float v = minInclusive + (maxInclusive - minInclusive) * t;
    return v < minInclusive ? minInclusive : (v > maxInclusive ? maxInclusive : v);
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points of the cube outside the sphere are drawn again, so the number of draws varies;
        // about 52% of tries pass.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

}  // namespace engine
