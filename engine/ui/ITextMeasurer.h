#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Font metrics for text layout, in pixels of the given size. The window and headless runs share one
// implementation (the render system's font library), so layout is the same in both; tests may put in a
// fixed-width stand-in.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Advance width of a single line of UTF-8 text.
    virtual float Width(std::string_view text, const std::string& font, int size) = 0;
    virtual float LineHeight(const std::string& font, int size) = 0;
    // Distance from the baseline up to the top of the font's box, and down to its bottom (positive).
    virtual float Ascent(const std::string& font, int size) = 0;
    virtual float Descent(const std::string& font, int size) = 0;
};

}  // namespace engine::ui
