#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine::render {

// A one-pixel debug line in world space, drawn by every camera over the scene (RenderSystem::DrawLine).
struct LineItem {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color = kWhite;
};

}  // namespace engine::render
