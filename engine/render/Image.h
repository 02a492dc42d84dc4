/*
 * Holds an image as one flat byte array, with a pixel read and a pixel write that share the same
 * offset formula.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace engine::render {

// 8-bit RGBA pixels, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    // Four zero bytes per pixel, so a new image starts as transparent black.
    Image(int w, int h)
        : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    glm::u8vec4 Pixel(int x, int y) const {
        // Rows lie end to end: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The
        // caller must keep x and y inside the image.
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void SetPixel(int x, int y, const glm::u8vec4& c) {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
};

}  // namespace engine::render
