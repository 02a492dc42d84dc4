#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

// The engine's uniform generator. Deterministic for a seed on every platform
// (its own arithmetic, no std distributions, whose results differ between libraries).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);

    void SetSeed(std::uint64_t seed);
    std::uint64_t Seed() const { return _seed; }

    // Integer range: min inclusive, max exclusive; max <= min gives min.
    int Range(int minInclusive, int maxExclusive);
    // Float range: both ends included; max < min swaps them.
    float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1, both ends included.
    float Value();
    // A point inside (or on) the unit sphere.
    glm::vec3 InsideUnitSphere();

    std::uint64_t NextU64();

    // The generator's whole state, to save and resume a sequence exactly (an all-zero state becomes valid).
    std::array<std::uint64_t, 2> State() const { return {_state[0], _state[1]}; }
    void SetState(const std::array<std::uint64_t, 2>& state);

private:
    std::uint64_t _seed = 0;
    std::uint64_t _state[2] = {0, 0};
};

}  // namespace engine
