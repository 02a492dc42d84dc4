#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// A camera-facing square (a particle), size = its side in world units.
struct BillboardItem {
    const GameObject* object = nullptr;
    glm::vec3 position{0.0f};
    float size = 0.1f;
    Color color = kWhite;
    int layer = 0;
};

}  // namespace engine::render
