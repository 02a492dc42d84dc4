#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderBackend.h"
#include "engine/render/Image.h"

namespace engine::render {

// Draws frames with OpenGL ES 3.0 level features (also on a desktop 3.3 core context) into the current
// context's default framebuffer and the cameras' render textures: lit meshes, particles as camera-facing
// squares, trails as ribbons, then the overlay (images and text) in screen pixels.
// Construct and use it only while the window's GL context is current. In engine_render_sdl.
class GlRenderBackend : public IRenderBackend {
public:
    // Throws std::runtime_error when the shaders do not build.
    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void Render(const RenderFrame& frame) override;
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    // The default framebuffer as last drawn, top row first, opaque.
    Image ReadScreen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::render
