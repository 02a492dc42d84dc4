#pragma once

#include <cstdint>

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
    // The sub-mesh drawn (its index run) and the renderer's material slot it used.
    int subMesh = 0;
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
    glm::mat4 model{1.0f};
    Color color = kWhite;
    Color emission = kClear;
    bool unlit = false;
    int layer = 0;
};

}  // namespace engine::render
