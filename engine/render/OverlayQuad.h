#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/FillMethod.h"
#include "engine/render/OverlaySpace.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine::render {

// A coloured, optionally textured rectangle in screen pixels (origin at the lower left).
struct OverlayQuad {
    Rect rect;
    Color color = kWhite;
    // A sprite of the sprite library (or a render texture's name); empty or unknown: a plain rectangle.
    std::string sprite;
    // Shown instead of the sprite when set.
    RenderTexturePtr texture;
    // The texture's part shown: texture coordinate = uvOffset + (0..1 in the rectangle) * uvScale. Anything
    // but (0, 0) and (1, 1) repeats the texture beyond its edges.
    glm::vec2 uvOffset{0.0f, 0.0f};
    glm::vec2 uvScale{1.0f, 1.0f};
    float fillAmount = 1.0f;  // 0 to 1
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Counter-clockwise, around the pivot (0 to 1 inside the rectangle).
    float rotationDegrees = 0.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    // Pixels outside this rectangle are not drawn.
    std::optional<Rect> clip;
    int sortingOrder = 0;
    OverlaySpace space = OverlaySpace::Screen;
};

}  // namespace engine::render
