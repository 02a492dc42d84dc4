#pragma once

#include <optional>

#include "engine/render/Rect.h"
#include "engine/ui/CanvasGroupState.h"

namespace engine::ui {

class Graphic;

// One graphic in drawing order, with the screen clip of the masks above it and its canvas groups.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    std::optional<engine::render::Rect> clip;
    CanvasGroupState groups;
    // False for a mask's hidden graphic: not drawn, still touched.
    bool visible = true;
};

}  // namespace engine::ui
