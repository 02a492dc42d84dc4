/*
 * Opens font files through SDL_ttf and wraps each in a face that measures text and renders it into
 * an RGBA image. A failed start, open or render gives a null face or an empty image rather than an
 * exception.
 */
#include "engine/render/TtfFontBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

class TtfFace : public IFontBackend::Face {
public:
    explicit TtfFace(TTF_Font* font) : _font(font) {}
    // The face owns its font, and copying is deleted because two copies would close it twice.
    ~TtfFace() override { TTF_CloseFont(_font); }
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    int LineSkip() const override { return TTF_FontLineSkip(_font); }
    int Height() const override { return TTF_FontHeight(_font); }
    int Ascent() const override { return TTF_FontAscent(_font); }
    // SDL_ttf reports descent as a negative number; the sign is flipped, so -5 becomes 5 pixels
    // below the baseline.
    int Descent() const override { return -TTF_FontDescent(_font); }

    glm::ivec2 MeasureLine(const std::string& text) override {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(_font, text.c_str(), &w, &h);
        return {w, h};
    }

    Image Render(const std::string& text, int wrapWidth, IFontBackend::LineAlign align) override {
        using LineAlign = IFontBackend::LineAlign;
        // Alignment is state kept in the font, so it is set again before each render.
        TTF_SetFontWrappedAlign(_font, align == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                       : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color white{255, 255, 255, 255};
        // A wrap width of 0 breaks only at newlines. Negative widths are raised to 0, since -1
        // cast to Uint32 would be a huge width.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(_font, text.c_str(), white,
                                                              static_cast<Uint32>(std::max(0, wrapWidth)));
        if (surface == nullptr) {
            return {};
        }
        // RGBA32 puts the bytes in R, G, B, A order on any machine.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the check below, so the failure path does not leak it.
        SDL_FreeSurface(surface);
        if (rgba == nullptr) {
            return {};
        }
        Image image(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Copied row by row because the surface's pitch may be larger than its width times 4,
            // while the image rows are packed.
            std::memcpy(
                image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }

private:
    TTF_Font* _font;
};

}  // namespace

TtfFontBackend::TtfFontBackend() {
    // TTF_Init counts its callers.
    _ready = TTF_Init() == 0;
}

TtfFontBackend::~TtfFontBackend() {
    // Only a successful TTF_Init is balanced, or the count held by other users would drop.
    if (_ready) {
        TTF_Quit();
    }
}

std::unique_ptr<IFontBackend::Face> TtfFontBackend::Open(const std::string& path, int pixelSize) {
    if (!_ready || pixelSize <= 0) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    return std::make_unique<TtfFace>(font);
}

}  // namespace engine::render
