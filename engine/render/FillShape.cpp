/*
 * Turns a quad's fill settings into triangles in the unit square. A straight fill is one smaller
 * rectangle. A radial fill is a fan of triangles around the centre, split at the square's corners
 * so that its outline follows the edges exactly.
 */
#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine::render {
namespace {

// The point where a ray from the centre of the unit square at this angle leaves it.
glm::vec2 SquareEdgePoint(float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 dir(std::cos(a), std::sin(a));
    // Stretches the direction until its longer component is 0.5, the distance from the centre to a
    // side. At 45 degrees both components are 0.707, so t is 0.707 and the point is (1, 1).
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return glm::vec2(0.5f) + dir * t;
}

}  // namespace

std::vector<glm::vec2> FillShape::Triangles(const OverlayQuad& q) {
    const float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
    auto quad = [](float u0, float v0, float u1, float v1) {
        return std::vector<glm::vec2>{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}};
    };
    if (f <= 0.0f) {
        return {};
    }
    if (f >= 1.0f) {
        return quad(0.0f, 0.0f, 1.0f, 1.0f);
    }
    switch (q.fillMethod) {
        case FillMethod::Horizontal:
            return q.fillOrigin == 1 ? quad(1.0f - f, 0.0f, 1.0f, 1.0f) : quad(0.0f, 0.0f, f, 1.0f);
        case FillMethod::Vertical:
            return q.fillOrigin == 1 ? quad(0.0f, 1.0f - f, 1.0f, 1.0f) : quad(0.0f, 0.0f, 1.0f, f);
        case FillMethod::Radial360: {
            const float starts[] = {90.0f, 0.0f, 270.0f, 180.0f};
            const float start = starts[std::clamp(q.fillOrigin, 0, 3)];
            const float sweep = (q.fillClockwise ? -360.0f : 360.0f) * f;
            // Exact corners: every corner of the square that the sweep passes, in the sweep's order.
            const float step = q.fillClockwise ? -1.0f : 1.0f;
            std::vector<float> along;
            for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
                // Degrees from the start to this corner, measured in the sweep's direction; the
                // added 720 keeps fmod's input positive. Clockwise from 90, corner 45 gives 45 and
                // corner 135 gives 315.
                const float d = std::fmod(step * (corner - start) + 720.0f, 360.0f);
                if (d > 0.0f && d < std::abs(sweep)) {
                    along.push_back(d);
                }
            }
            std::sort(along.begin(), along.end());
            std::vector<float> angles{start};
            for (float d : along) {
                angles.push_back(start + step * d);
            }
            // A clockwise fill of 0.25 from the top ends up with the angles 90, 45 and 0, which
            // make two triangles.
            angles.push_back(start + sweep);
            std::vector<glm::vec2> out;
            for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
                out.push_back(glm::vec2(0.5f));
                out.push_back(SquareEdgePoint(angles[i]));
                out.push_back(SquareEdgePoint(angles[i + 1]));
            }
            return out;
        }
    }
    return {};
}

}  // namespace engine::render
