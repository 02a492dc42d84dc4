#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// A jagged line through points, from the bolt's start object to its end object (LightningBoltRenderer).
struct BoltItem {
    const GameObject* object = nullptr;
    std::vector<glm::vec3> points;
    Color color = kWhite;
    int layer = 0;
};

}  // namespace engine::render
