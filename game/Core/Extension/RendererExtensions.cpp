/*
 * Measures how much of the screen a mesh takes up by boxing it twice. The corners of the mesh
 * bounds go to world space and are boxed along the world axes, then the corners of that box are
 * projected and boxed again. Since the second box surrounds the first, a rotated object can
 * measure larger than its drawn outline.
 */
#include "game/Core/Extension/RendererExtensions.h"

#include <array>

#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

std::array<glm::vec3, 8> Corners(const glm::vec3& min, const glm::vec3& max) {
    return {{{min.x, min.y, min.z},
             {max.x, min.y, min.z},
             {min.x, max.y, min.z},
             {max.x, max.y, min.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {min.x, max.y, max.z},
             {max.x, max.y, max.z}}};
}

}  // namespace

engine::render::Rect RendererExtensions::GetScreenRect(const engine::render::MeshRenderer& renderer,
                                                       const engine::render::Camera* cam) {
    if (cam == nullptr) {
        cam = engine::render::Camera::main();
    }
    if (cam == nullptr || renderer.mesh() == nullptr) {
        return {};
    }
    // The world bounds: the box around the mesh's bounds as the object's transform places them.
    const engine::Transform& transform = renderer.transform();
    glm::vec3 worldMin = transform.TransformPoint(renderer.mesh()->BoundsMin());
    glm::vec3 worldMax = worldMin;
    // Rotation can make any corner the outermost one, so transforming just the two bounds points
    // would not be enough.
    for (const glm::vec3& corner : Corners(renderer.mesh()->BoundsMin(), renderer.mesh()->BoundsMax())) {
        ExpandMinMax(worldMin, worldMax, transform.TransformPoint(corner));
    }
    const glm::vec3 centre = cam->WorldToScreenPoint((worldMin + worldMax) * 0.5f);
    // Starting from a projected corner rather than zero keeps the screen origin out of the
    // extents.
    glm::vec3 screenMin = cam->WorldToScreenPoint(worldMin);
    glm::vec3 screenMax = screenMin;
    for (const glm::vec3& corner : Corners(worldMin, worldMax)) {
        ExpandMinMax(screenMin, screenMax, cam->WorldToScreenPoint(corner));
    }
    // The position is a centre, not a corner, and under perspective it need not lie midway between
    // screenMin and screenMax.
    return {centre.x, centre.y, screenMax.x - screenMin.x, screenMax.y - screenMin.y};
}

void RendererExtensions::ExpandMinMax(glm::vec3& min, glm::vec3& max, const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}
