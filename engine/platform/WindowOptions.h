#pragma once

#include <string>

namespace engine::platform {

struct WindowOptions {
    std::string title = "Runeclash";
    // Portrait 9:16 by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Wait for the display's refresh on swap (ignored where the driver cannot).
    bool vsync = true;
    // Ask for OpenGL ES 3.0 first; false goes straight to desktop 3.3 core.
    bool preferGles = true;
};

}  // namespace engine::platform
