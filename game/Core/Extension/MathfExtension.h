#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Geometry helpers on points and lines. The three-component line functions work in the x-z plane where
// they say so.
class MathfExtension {
public:
    static constexpr float kRad2Deg = 57.29578f;

    // bMin + (bMax - bMin) * t, t the place of v between aMin and aMax clamped to [0, 1] (0 when they are
    // equal).
    static float Remap(float aMin, float aMax, float bMin, float bMax, float v);

    // The foot of point on the endless line through both ends (lineStart when the ends are 1e-5 apart or
    // closer).
    static glm::vec3 NearestPoint(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                  const glm::vec3& point);
    // The same, kept on the segment.
    static glm::vec3 NearestPointStrict(const glm::vec3& lineStart, const glm::vec3& lineEnd,
                                        const glm::vec3& point);
    // The first of the others at the smallest distance; the zero vector when there are none.
    static glm::vec3 GetClosest(const glm::vec3& position, std::span<const glm::vec3> otherPositions);

    // atan2(y, x) in degrees.
    static float Angle(const glm::vec2& direction);
    static float Angle(const glm::vec3& direction);
    static glm::vec2 Direction(const glm::vec2& start, const glm::vec2& target) { return target - start; }
    static glm::vec3 Direction(const glm::vec3& start, const glm::vec3& target) { return target - start; }

    // Where line CD meets line AB.
    static glm::vec2 Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d);
    // The same in the x-z plane; y of the result is 0.
    static glm::vec3 Cross(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

    // Whether p3 and p4 lie on different sides of the line p1-p2.
    static bool IsPointsOnDifferentSides(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                         const glm::vec3& p4);
    static bool AreLineSegmentsIntersectingDotProduct(const glm::vec3& p1, const glm::vec3& p2,
                                                      const glm::vec3& p3, const glm::vec3& p4);
};
