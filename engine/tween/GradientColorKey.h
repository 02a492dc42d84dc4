#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A colour (red, green, blue in [0, 1]) at a time in [0, 1] of a Gradient.
struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;
};

}  // namespace engine
