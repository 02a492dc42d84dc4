#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/CharacterInfo.h"
#include "engine/ui/LineInfo.h"

namespace engine::ui {

// A text after layout: every character (tags removed, line breaks included) and every line.
struct TextInfo {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    // Width of the widest line and height of all lines, as laid out.
    glm::vec2 size{0.0f};

    int characterCount() const { return static_cast<int>(characters.size()); }
};

}  // namespace engine::ui
