/*
 * Keeps a render target's size positive and counts each accepted size in its version.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

namespace engine::render {

RenderTexture::RenderTexture(std::string name, int width, int height)
    : _name(std::move(name)), _width(0), _height(0) {
    // Shares Resize's check, so a new texture starts at version 1.
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("RenderTexture size must be positive: " + _name);
    }
    _width = width;
    _height = height;
    ++_version;
}

}  // namespace engine::render
