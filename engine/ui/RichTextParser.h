#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/RichTextChar.h"

namespace engine::ui {

// Reads text with rich-text tags into styled characters. Tags nest and each closes the latest of its kind:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=#RGBA>, <color=name> (also quoted) ... </color>
//   <size=N> (pixels), <size=N%>, <size=+N>, <size=-N> ... </size>
//   <b> ... </b>, <i> ... </i>, <br> (a line break)
// Anything else in angle brackets, and a closing tag with nothing open, stays as plain text. Invalid UTF-8
// bytes read as U+FFFD.
class RichTextParser {
public:
    static std::vector<RichTextChar> Parse(std::string_view text, int baseSize, bool richText = true);
    // "#RRGGBB[AA]", "#RGB[A]" or a colour name ("red", "orange", "lightblue"...); none when unknown.
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace engine::ui
