/*
 * Forwards text measurements to the font library and remembers widths by font, size and text. Only
 * Width is cached; the line metrics go to the library on each call.
 */
#include "engine/ui/FontMeasurer.h"

#include "engine/render/FontLibrary.h"

namespace engine::ui {
namespace {

constexpr std::size_t kMaxCachedWidths = 50000;

}  // namespace

float FontMeasurer::Width(std::string_view text, const std::string& font, int size) {
    if (text.empty() || size <= 0) {
        return 0.0f;
    }
    // The separators keep the parts apart: without them size 1 with text "2x" and size 12 with
    // text "x" would share the key ending "12x".
    std::string key = font;
    key += '\x1f';
    key += std::to_string(size);
    key += '\x1f';
    key += text;
    if (auto it = _widths.find(key); it != _widths.end()) {
        return it->second;
    }
    // A full cache is emptied as a whole, which bounds memory without tracking use; widths still
    // needed are simply measured again.
    if (_widths.size() >= kMaxCachedWidths) {
        _widths.clear();
    }
    const float w = static_cast<float>(_fonts.Measure(std::string(text), font, size).x);
    _widths.emplace(std::move(key), w);
    return w;
}

float FontMeasurer::LineHeight(const std::string& font, int size) {
    return static_cast<float>(_fonts.LineHeight(font, size));
}

float FontMeasurer::Ascent(const std::string& font, int size) {
    return static_cast<float>(_fonts.Ascent(font, size));
}

float FontMeasurer::Descent(const std::string& font, int size) {
    return static_cast<float>(_fonts.Descent(font, size));
}

}  // namespace engine::ui
