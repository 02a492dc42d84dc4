#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

// One laid-out character of a text, in the text's local plane (relative to its pivot, y up).
struct CharacterInfo {
    char32_t character = 0;
    std::string utf8;
    int lineNumber = 0;
    // False for blanks: spaces, tabs and line breaks.
    bool isVisible = false;
    glm::vec2 bottomLeft{0.0f};  // the character's box: its advance across, the font's box up and down
    glm::vec2 topRight{0.0f};
    float baseline = 0.0f;
    int fontSize = 0;
    bool bold = false;
    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec4, 4> vertexColors{};
};

}  // namespace engine::ui
