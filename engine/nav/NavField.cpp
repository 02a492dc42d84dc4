/*
 * Limits x and z to the bounds, whose y component holds z.
 */
#include "engine/nav/NavField.h"

#include <algorithm>

namespace engine::nav {

glm::vec3 NavField::Clamp(const glm::vec3& point) const {
    return {std::clamp(point.x, min.x, max.x), point.y, std::clamp(point.z, min.y, max.y)};
}

}  // namespace engine::nav
