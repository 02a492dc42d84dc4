#pragma once

#include <optional>
#include <string>

#include <glm/vec4.hpp>

namespace engine::ui {

// One character of a text after its rich-text tags are read: the style the tags around it give.
struct RichTextChar {
    char32_t codepoint = 0;
    std::string utf8;
    std::optional<glm::vec4> color;  // none: the text's own colour
    int size = 0;                    // pixels (canvas units)
    bool bold = false;
    bool italic = false;
};

}  // namespace engine::ui
