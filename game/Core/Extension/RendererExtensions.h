#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Rect.h"

namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

// Screen-space extents of drawn objects.
class RendererExtensions {
public:
    // With the main camera when none is given (an empty rectangle when there is none either): x, y is the
    // screen point of the renderer's world bounds' centre; width and height span the screen points of the
    // bounds' eight corners.
    static engine::render::Rect GetScreenRect(const engine::render::MeshRenderer& renderer,
                                              const engine::render::Camera* cam = nullptr);

    // Widens min and max, component by component, to include point.
    static void ExpandMinMax(glm::vec3& min, glm::vec3& max, const glm::vec3& point);
};
