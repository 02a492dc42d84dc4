#pragma once

#include <memory>
#include <string>

#include "engine/render/IFontBackend.h"

namespace engine::render {

// Fonts through SDL2_ttf, which needs no window, so headless layout measures what the window draws. Each
// back end balances its own TTF_Init with TTF_Quit; the faces it opened must go before it does. In
// engine_render_sdl.
class TtfFontBackend : public IFontBackend {
public:
    TtfFontBackend();
    ~TtfFontBackend() override;
    TtfFontBackend(const TtfFontBackend&) = delete;
    TtfFontBackend& operator=(const TtfFontBackend&) = delete;

    std::unique_ptr<Face> Open(const std::string& path, int pixelSize) override;

private:
    bool _ready = false;
};

}  // namespace engine::render
