/*
 * Computes projections, intersections, angles and range mapping as static functions with no shared
 * state. Both nearest-point functions rest on one guarded normalisation, so a line too short to
 * have a direction yields its start point. The three-component Cross drops y and reuses the
 * two-component one, and the segment test is the side test run twice with the pairs swapped.
 */
#include "game/Core/Extension/MathfExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace {

// The unit direction, or the zero vector for a length of 1e-5 or less.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

float MathfExtension::Remap(float aMin, float aMax, float bMin, float bMax, float v) {
    // The equality test keeps the division from being by zero. A reversed range works too:
    // Remap(10, 0, 0, 100, 2.5) gives t = -7.5 / -10 = 0.75 and returns 75.
    const float t = aMin == aMax ? 0.0f : std::clamp((v - aMin) / (aMax - aMin), 0.0f, 1.0f);
    return bMin + (bMax - bMin) * t;
}

glm::vec3 MathfExtension::NearestPoint(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                       const glm::vec3& point) {
    const glm::vec3 direction = UnitOrZero(lineEnd - lineStart);
    return lineStart + direction * glm::dot(point - lineStart, direction);
}

glm::vec3 MathfExtension::NearestPointStrict(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                             const glm::vec3& point) {
    const glm::vec3 full = lineEnd - lineStart;
    const glm::vec3 direction = UnitOrZero(full);
    // The direction has unit length, so the dot product is a distance. From (0,0,0) to (4,0,0),
    // the point (6,3,0) gives 6, clamped to 4: the end.
    const float along = std::clamp(glm::dot(point - lineStart, direction), 0.0f, glm::length(full));
    return lineStart + direction * along;
}

glm::vec3 MathfExtension::GetClosest(const glm::vec3& position, std::span<const glm::vec3> otherPositions) {
    glm::vec3 closest(0.0f);
    float best = std::numeric_limits<float>::infinity();
    for (const glm::vec3& other : otherPositions) {
        const float distance = glm::distance(position, other);
        if (distance < best) {
            best = distance;
            closest = other;
        }
    }
    return closest;
}

float MathfExtension::Angle(const glm::vec2& direction) {
    return std::atan2(direction.y, direction.x) * kRad2Deg;
}

float MathfExtension::Angle(const glm::vec3& direction) {
    // Only x and y count here; z is ignored, unlike in Cross, which reads x and z.
    return std::atan2(direction.y, direction.x) * kRad2Deg;
}

glm::vec2 MathfExtension::Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                                const glm::vec2& d) {
    float m = 0.0f;
    if (a.y == b.y) {
        m = (c.y - a.y) / (c.y - d.y);
    } else {
        // x + k * y is constant along AB, and m is the fraction of CD where CD reaches that value.
        // For A(0,0), B(2,2), C(0,2), D(2,0): k = -1, m = -2 / -4 = 0.5, the point (1,1).
        const float k = (b.x - a.x) / (a.y - b.y);
        m = (c.x - a.x + (c.y - a.y) * k) / (c.x - d.x + k * (c.y - d.y));
    }
    return c + (d - c) * m;
}

glm::vec3 MathfExtension::Cross(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                const glm::vec3& d) {
    const glm::vec2 point =
        Cross(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z), glm::vec2(c.x, c.z), glm::vec2(d.x, d.z));
    return {point.x, 0.0f, point.y};
}

bool MathfExtension::IsPointsOnDifferentSides(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                              const glm::vec3& p4) {
    const glm::vec3 d = p2 - p1;
    const auto side = [&d](const glm::vec3& v) { return d.x * v.z - d.z * v.x + d.y * v.y; };
    // A side value of 0 makes the product 0, which does not count as different sides.
    return side(p3 - p1) * side(p4 - p1) < 0.0f;
}

bool MathfExtension::AreLineSegmentsIntersectingDotProduct(const glm::vec3& p1, const glm::vec3& p2,
                                                           const glm::vec3& p3, const glm::vec3& p4) {
    return IsPointsOnDifferentSides(p1, p2, p3, p4) && IsPointsOnDifferentSides(p3, p4, p1, p2);
}
