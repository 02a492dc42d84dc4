#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"

namespace engine::render {

// Opens font files for FontLibrary and measures and draws text with them. The window's build puts in
// TtfFontBackend (SDL2_ttf); a program without one gets estimated sizes and no glyphs.
class IFontBackend {
public:
    // Horizontal placement of the lines of a block.
    enum class LineAlign { Left, Center, Right };

    // One font file opened at one pixel size.
    class Face {
    public:
        virtual ~Face() = default;
        // Distance between the baselines of two lines.
        virtual int LineSkip() const = 0;
        // Height of the font's box: ascent plus descent.
        virtual int Height() const = 0;
        virtual int Ascent() const = 0;
        // Below the baseline, positive.
        virtual int Descent() const = 0;
        // Size of one line of UTF-8 text, without breaking it.
        virtual glm::ivec2 MeasureLine(const std::string& text) = 0;
        // White glyphs whose alpha is the coverage; lines break at '\n' and, when wrapWidth > 0, at that
        // width. Empty when the text cannot be drawn.
        virtual Image Render(const std::string& text, int wrapWidth, LineAlign align) = 0;
    };

    virtual ~IFontBackend() = default;
    // None when the file does not open (missing, not a font) or the size is not positive.
    virtual std::unique_ptr<Face> Open(const std::string& path, int pixelSize) = 0;
};

}  // namespace engine::render
