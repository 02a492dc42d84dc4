#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine::render {

// Reads and writes 8-bit RGBA PNG files. In engine_render_sdl (libpng).
class PngFile {
public:
    // False (with the reason in error) when the file cannot be written.
    static bool Write(const std::string& path, const Image& image, std::string* error = nullptr);
    // Any PNG is converted to 8-bit RGBA; nullopt when it cannot be read.
    static std::optional<Image> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine::render
