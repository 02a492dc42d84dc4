#pragma once

#include <map>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine::render {

// Fonts by name, opened per pixel size on first use. Works without a window, so headless layout measures
// the same text as the window draws. "Default" and "Bold" come from the system's DejaVu package; an unknown
// name falls back to "Default", and with no font file at all sizes are estimated and nothing is drawn.
class FontLibrary {
public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kBold = "Bold";
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Horizontal placement of the lines of a block.
    enum class LineAlign { Left, Center, Right };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void Register(const std::string& name, const std::string& path);
    // True when the name (or its fallback) opens a real font.
    bool IsAvailable(const std::string& name, int pixelSize = 16);

    // Size in pixels of the text's block; wrapWidth > 0 breaks lines at that width.
    glm::ivec2 Measure(const std::string& text, const std::string& font, int pixelSize, int wrapWidth = 0);
    int LineHeight(const std::string& font, int pixelSize);
    // Distance from the baseline up to the top of the font's box, and down to its bottom (positive).
    int Ascent(const std::string& font, int pixelSize);
    int Descent(const std::string& font, int pixelSize);
    // White glyphs whose alpha is the coverage, so a tint colours them; empty for empty text or no font.
    Image Render(const std::string& text, const std::string& font, int pixelSize, int wrapWidth = 0,
                 LineAlign align = LineAlign::Left);

private:
    _TTF_Font* Open(const std::string& name, int pixelSize);

    bool _ready = false;
    std::map<std::string, std::string> _paths;
    std::map<std::pair<std::string, int>, _TTF_Font*> _open;
};

}  // namespace engine::render
