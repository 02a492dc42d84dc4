#pragma once

#include <algorithm>

#include "engine/render/Rect.h"

namespace engine::ui {

// Rectangle sums shared by clipping and the cut-out hole.
class RectUtility {
public:
    // The overlap of two rectangles. Where they do not meet it is empty and lies on the edge of `b`, so
    // bands cut around it stay inside `b`.
    static engine::render::Rect Intersect(const engine::render::Rect& a, const engine::render::Rect& b) {
        const float x0 = std::min(std::max(a.x, b.x), b.xMax());
        const float y0 = std::min(std::max(a.y, b.y), b.yMax());
        const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
        const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine::ui
