#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// One mesh to draw this frame. The object pointer is valid only while the frame is being drawn.
struct DrawItem {
    const GameObject* object = nullptr;
    MeshPtr mesh;
    glm::mat4 model{1.0f};
    Color color = kWhite;
    Color emission = kClear;
    bool unlit = false;
    int layer = 0;
};

}  // namespace engine::render
