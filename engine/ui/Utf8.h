#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 helpers for text layout.
class Utf8 {
public:
    static std::string Encode(char32_t codepoint);
    // Decodes the code point at `i` and moves `i` past it; a broken sequence reads as U+FFFD (one byte).
    static char32_t Decode(std::string_view text, std::size_t& i);
};

}  // namespace engine::ui
