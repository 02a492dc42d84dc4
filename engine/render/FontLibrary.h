#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/render/IFontBackend.h"
#include "engine/render/Image.h"

namespace engine::render {

// Fonts by name, opened per pixel size on first use through a font back end, which needs no window, so
// headless layout measures the same text as the window draws. "Default" and "Bold" come from the system's
// DejaVu package; an unknown name falls back to "Default", and with no font file (or no back end) at all
// sizes are estimated and nothing is drawn.
class FontLibrary {
public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kBold = "Bold";
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    using LineAlign = IFontBackend::LineAlign;
    using BackendFactory = std::function<std::unique_ptr<IFontBackend>()>;

    // The back end a library made with the default constructor uses (each library its own). A program sets
    // it once at start, before any library is made: the game and the tests put in TtfFontBackend; a program
    // that sets none (the simulator) links no font library and gets estimated sizes. An empty factory
    // clears it.
    static void SetDefaultBackend(BackendFactory factory);

    // With the default back end, when one is set.
    FontLibrary();
    // With this back end; none: estimated sizes and no glyphs.
    explicit FontLibrary(std::unique_ptr<IFontBackend> backend);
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
    IFontBackend::Face* Open(const std::string& name, int pixelSize);

    // Declared first, so the faces it opened close before it goes.
    std::unique_ptr<IFontBackend> _backend;
    std::map<std::string, std::string> _paths;
    // A file that does not open is remembered as none, so it is tried once.
    std::map<std::pair<std::string, int>, std::unique_ptr<IFontBackend::Face>> _open;
};

}  // namespace engine::render
