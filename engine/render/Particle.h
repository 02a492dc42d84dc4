#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine::render {

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    Color color = kWhite;
};

}  // namespace engine::render
