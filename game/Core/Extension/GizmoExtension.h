#pragma once

#include <glm/vec3.hpp>

// Development drawings in the scene (debug builds only; nothing in a release build).
class GizmoExtension {
public:
    // The four edges, at height y, of the x-z rectangle with opposite corners startPoint and endPoint (their
    // own heights are not used), as debug lines of the current world's next frame.
    static void DrawRectangleGizmos(const glm::vec3& startPoint, const glm::vec3& endPoint, float y);
};
