#pragma once

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine::ui {

// How an element's local plane lands on the screen: screen = origin + ex * local.x + ey * local.y. Local
// points are relative to the element's pivot; screen points are pixels from the lower left corner.
struct ScreenMapping {
    glm::vec2 origin{0.0f};
    glm::vec2 ex{1.0f, 0.0f};
    glm::vec2 ey{0.0f, 1.0f};

    glm::vec2 ToScreen(const glm::vec2& local) const { return origin + ex * local.x + ey * local.y; }
    // False when the plane is seen edge-on (or scaled to nothing).
    bool ToLocal(const glm::vec2& screen, glm::vec2& local) const {
        const float det = ex.x * ey.y - ex.y * ey.x;
        if (std::abs(det) < 1e-12f) {
            return false;
        }
        const glm::vec2 d = screen - origin;
        local = {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
        return true;
    }
    // Whether the plane shows its face: false once it is turned past 90 degrees (about the vertical axis or
    // any other), or mirrored, or seen edge-on. A graphic's face that is turned away is not drawn.
    bool FacesViewer() const { return ex.x * ey.y - ex.y * ey.x > 1e-12f; }
    // Pixels per local unit along x and y; a plane turned about its vertical axis by a narrows along x by
    // cos(a).
    glm::vec2 Scale() const {
        return {std::sqrt(ex.x * ex.x + ex.y * ex.y), std::sqrt(ey.x * ey.x + ey.y * ey.y)};
    }
    // Counter-clockwise turn of the local x axis on screen.
    float RotationDegrees() const { return std::atan2(ex.y, ex.x) * 57.29577951308232f; }
    // The axis-aligned box around a local rectangle's screen corners.
    engine::render::Rect ScreenBounds(const engine::render::Rect& local) const {
        const glm::vec2 a = ToScreen({local.x, local.y});
        const glm::vec2 b = ToScreen({local.xMax(), local.y});
        const glm::vec2 c = ToScreen({local.xMax(), local.yMax()});
        const glm::vec2 d = ToScreen({local.x, local.yMax()});
        const float x0 = std::fmin(std::fmin(a.x, b.x), std::fmin(c.x, d.x));
        const float x1 = std::fmax(std::fmax(a.x, b.x), std::fmax(c.x, d.x));
        const float y0 = std::fmin(std::fmin(a.y, b.y), std::fmin(c.y, d.y));
        const float y1 = std::fmax(std::fmax(a.y, b.y), std::fmax(c.y, d.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine::ui
