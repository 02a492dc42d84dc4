#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/OverlaySpace.h"
#include "engine/ui/UiGraphicEntry.h"

namespace engine::ui {

class Canvas;

// The graphics of one canvas (root, or nested with its own sorting), back to front.
struct UiDrawBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    engine::render::OverlaySpace space = engine::render::OverlaySpace::Screen;
    // The root canvas's WorldToScreenMatrix.
    glm::mat4 worldToScreen{1.0f};
    std::vector<UiGraphicEntry> entries;
};

}  // namespace engine::ui
