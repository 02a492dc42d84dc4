/*
 * Outlines a flat rectangle with four debug lines sent to the current world's render system, and
 * compiles to an empty body when NDEBUG is defined.
 */
#include "game/Core/Extension/GizmoExtension.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

void GizmoExtension::DrawRectangleGizmos([[maybe_unused]] const glm::vec3& startPoint,
                                         [[maybe_unused]] const glm::vec3& endPoint,
                                         [[maybe_unused]] float y) {
#ifndef NDEBUG
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return;
    }
    auto& render = world->Extension<engine::render::RenderSystem>();
    // The corners go round the rectangle, each differing from the one before in x or z alone, so
    // the lines follow the edges and not a diagonal.
    const glm::vec3 a(startPoint.x, y, startPoint.z);
    const glm::vec3 b(endPoint.x, y, startPoint.z);
    const glm::vec3 c(endPoint.x, y, endPoint.z);
    const glm::vec3 d(startPoint.x, y, endPoint.z);
    render.DrawLine(a, b);
    render.DrawLine(b, c);
    render.DrawLine(c, d);
    render.DrawLine(d, a);
#endif
}
