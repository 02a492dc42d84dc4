#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Random;
}

// General helpers. Without a generator the draws come from the current world's.
class Extension {
public:
    // True when a uniform integer from [0, options) is below chance.
    static bool RandomBool(int chance, int options);
    static bool RandomBool(int chance, int options, engine::Random& random);

    // Points along the curve whose control points are the given ones (repeated linear interpolation of
    // neighbours): smoothness (at least 1, rounded half to even) points per given point, evenly spaced in t
    // from the first point to the last.
    static std::vector<glm::vec3> MakeSmoothCurve(std::span<const glm::vec3> arrayToCurve, float smoothness);
};
