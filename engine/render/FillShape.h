#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/OverlayQuad.h"

namespace engine::render {

// The visible part of a filled image (fill amount, method, origin, direction) as triangles in 0..1
// coordinates of its rectangle, y up. Empty at fill 0, the whole square at fill 1.
class FillShape {
public:
    static std::vector<glm::vec2> Triangles(const OverlayQuad& quad);
};

}  // namespace engine::render
