/*
 * Draws weighted yes-or-no answers and samples smooth curves through repeated interpolation of
 * control points.
 */
#include "game/Core/Extension/Extension.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Random.h"
#include "engine/core/World.h"

bool Extension::RandomBool(int chance, int options) {
    return RandomBool(chance, options, engine::World::Current().GetRandom());
}

bool Extension::RandomBool(int chance, int options, engine::Random& random) {
    // Chance 1 of 4 options is true only for a draw of 0, a quarter of the time. A chance of 0 is
    // never true.
    return random.Range(0, options) < chance;
}

std::vector<glm::vec3> Extension::MakeSmoothCurve(std::span<const glm::vec3> arrayToCurve, float smoothness) {
    // The default rounding mode rounds halves to the even neighbour.
    const int perPoint = static_cast<int>(std::nearbyint(std::max(smoothness, 1.0f)));
    // Three points with smoothness 4 give 12 samples. An empty input gives 0, so the loop that
    // reads points.size() - 1 is not entered.
    const int count = static_cast<int>(arrayToCurve.size()) * perPoint;
    std::vector<glm::vec3> curve;
    curve.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        // A single sample would divide by zero, so it takes the start of the curve.
        const float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
        // The reduction below overwrites the points, so each sample starts from a fresh copy.
        points.assign(arrayToCurve.begin(), arrayToCurve.end());
        // Each pass blends neighbours and leaves one point fewer, until points[0] is the point on
        // the curve at t.
        for (std::size_t left = points.size() - 1; left > 0; --left) {
            for (std::size_t j = 0; j < left; ++j) {
                points[j] = glm::mix(points[j], points[j + 1], t);
            }
        }
        curve.push_back(points[0]);
    }
    return curve;
}
