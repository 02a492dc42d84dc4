#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/ITextMeasurer.h"

namespace engine::render {
class FontLibrary;
}

namespace engine::ui {

// Text metrics from the render system's font library, which works without a window (and estimates sizes in
// a program that put in no font back end). Widths are cached, since layout measures the same prefixes again
// and again.
class FontMeasurer : public ITextMeasurer {
public:
    explicit FontMeasurer(engine::render::FontLibrary& fonts) : _fonts(fonts) {}

    float Width(std::string_view text, const std::string& font, int size) override;
    float LineHeight(const std::string& font, int size) override;
    float Ascent(const std::string& font, int size) override;
    float Descent(const std::string& font, int size) override;

private:
    engine::render::FontLibrary& _fonts;
    std::unordered_map<std::string, float> _widths;
};

}  // namespace engine::ui
