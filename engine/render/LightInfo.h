#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine::render {

// The frame's directional light; direction points the way the light travels.
struct LightInfo {
    bool present = false;
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    Color color = kWhite;
    float intensity = 1.0f;
};

}  // namespace engine::render
