#pragma once

#include <string>

#include "engine/render/RenderFrame.h"

namespace engine::render {

// Draws frames: on the GPU, or into a record for tests.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual void Render(const RenderFrame& frame) = 0;
    // Saves the frame just drawn as a PNG; false (with the reason) when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
};

}  // namespace engine::render
