#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// What a text is laid out with.
struct TextLayoutSettings {
    std::string font = "Default";
    std::string boldFont = "Bold";
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    engine::render::Rect rect;  // local, relative to the pivot
    glm::vec4 color{1.0f};
};

}  // namespace engine::ui
