#pragma once

#include <string>

#include "engine/platform/WindowOptions.h"

namespace engine::platform {

struct ApplicationOptions {
    WindowOptions window;
    // Never open a window, even where one could open.
    bool headless = false;
    // Open the sound device (a window run only).
    bool audio = true;
    // The sound device waits for Application::OpenAudio() instead of opening once the first frame is on the
    // screen (opening can take a tenth of a second where no device answers).
    bool audioWhenAsked = false;
    // Frame rate when the world names none (World::SetTargetFrameRate).
    int defaultFrameRate = 60;
    // The longest real dt handed to the world, so a stall does not become a leap.
    float maxDt = 0.25f;
    // Headless frames step this fixed dt, as fast as they can.
    float headlessDt = 1.0f / 60.0f;
    // Window frames step headlessDt too, unpaced, instead of the real time: frame N then shows the same
    // moment on any machine, however loaded (a screenshot of a chosen frame).
    bool fixedWindowDt = false;
    // Stop after this many frames; 0 runs until the world quits or the window closes.
    int maxFrames = 0;
    // Saves the window as a PNG at the end of frame screenshotFrame (counting from 1) when a path is given.
    std::string screenshotPath;
    int screenshotFrame = 1;
    // Stop once the screenshot has been taken.
    bool quitAfterScreenshot = false;
};

}  // namespace engine::platform
