#pragma once

#include <cstdint>

namespace engine::render {

// The depth picture a camera renders when asked (Camera::SetDepthTextureMode): the GL texture name and its
// size, filled in by a GL back end each frame the camera draws. Empty (0) where there is no GL.
struct DepthTextureHandle {
    std::uint32_t glTexture = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine::render
