#pragma once

#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/OverlaySpace.h"
#include "engine/render/Rect.h"
#include "engine/render/TextAnchor.h"

namespace engine::render {

// A run of UTF-8 text laid out inside a rectangle in screen pixels (origin at the lower left).
struct OverlayText {
    std::string text;
    std::string font = "Default";  // a name of the font library
    int fontSize = 24;             // pixels
    Color color = kWhite;
    Rect rect;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Breaks lines at the rectangle's width; explicit line breaks always count.
    bool wrap = false;
    // The glyphs' width as a share of their natural width (a text turned about its vertical axis draws
    // narrowed by the cosine); 1 draws them as they are.
    float scaleX = 1.0f;
    std::optional<Rect> clip;
    int sortingOrder = 0;
    OverlaySpace space = OverlaySpace::Screen;
};

}  // namespace engine::render
