#pragma once

#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::nav {

// The walkable battlefield: a rectangle on the XZ plane (heights are kept as they are). A point is on the
// field when its x and z lie within the bounds, both ends included.
struct NavField {
    glm::vec2 min{-500.0f, -500.0f};  // (x, z)
    glm::vec2 max{500.0f, 500.0f};

    bool Contains(const glm::vec3& point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.y && point.z <= max.y;
    }
    // The nearest point of the field (height kept). Inline: every pushed agent and every new destination
    // is clamped.
    glm::vec3 Clamp(const glm::vec3& point) const {
        return {std::clamp(point.x, min.x, max.x), point.y, std::clamp(point.z, min.y, max.y)};
    }
};

}  // namespace engine::nav
