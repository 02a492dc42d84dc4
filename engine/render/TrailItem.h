#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// A camera-facing ribbon through points, oldest first; one width and colour per point.
struct TrailItem {
    const GameObject* object = nullptr;
    std::vector<glm::vec3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    int layer = 0;
};

}  // namespace engine::render
