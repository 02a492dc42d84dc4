#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render {
namespace {

int CountLines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Rough metrics for when no font file exists.
glm::ivec2 EstimateSize(const std::string& text, int pixelSize) {
    int longest = 0;
    int current = 0;
    for (char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++current;
        }
    }
    longest = std::max(longest, current);
    return {static_cast<int>(std::lround(longest * pixelSize * 0.6)),
            static_cast<int>(std::lround(CountLines(text) * pixelSize * 1.2))};
}

}  // namespace

FontLibrary::FontLibrary() {
    // TTF_Init counts its callers, so each library balances its own TTF_Quit.
    _ready = TTF_Init() == 0;
    _paths[kDefault] = kDefaultPath;
    _paths[kBold] = kBoldPath;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _open) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_ready) {
        TTF_Quit();
    }
}

void FontLibrary::Register(const std::string& name, const std::string& path) {
    for (auto it = _open.begin(); it != _open.end();) {
        if (it->first.first == name) {
            if (it->second != nullptr) {
                TTF_CloseFont(it->second);
            }
            it = _open.erase(it);
        } else {
            ++it;
        }
    }
    _paths[name] = path;
}

_TTF_Font* FontLibrary::Open(const std::string& name, int pixelSize) {
    if (!_ready || pixelSize <= 0) {
        return nullptr;
    }
    const std::string resolved = _paths.count(name) != 0 ? name : std::string(kDefault);
    const auto key = std::make_pair(resolved, pixelSize);
    auto it = _open.find(key);
    if (it == _open.end()) {
        // A file that does not open is remembered as nullptr, so it is tried once.
        it = _open.emplace(key, TTF_OpenFont(_paths[resolved].c_str(), pixelSize)).first;
    }
    if (it->second == nullptr && resolved != kDefault) {
        return Open(kDefault, pixelSize);
    }
    return it->second;
}

bool FontLibrary::IsAvailable(const std::string& name, int pixelSize) {
    return Open(name, pixelSize) != nullptr;
}

int FontLibrary::LineHeight(const std::string& font, int pixelSize) {
    TTF_Font* f = Open(font, pixelSize);
    return f != nullptr ? TTF_FontLineSkip(f) : static_cast<int>(std::lround(pixelSize * 1.2));
}

int FontLibrary::Ascent(const std::string& font, int pixelSize) {
    TTF_Font* f = Open(font, pixelSize);
    return f != nullptr ? TTF_FontAscent(f) : static_cast<int>(std::lround(pixelSize * 0.95));
}

int FontLibrary::Descent(const std::string& font, int pixelSize) {
    TTF_Font* f = Open(font, pixelSize);
    return f != nullptr ? -TTF_FontDescent(f) : static_cast<int>(std::lround(pixelSize * 0.25));
}

glm::ivec2 FontLibrary::Measure(const std::string& text, const std::string& font, int pixelSize,
                                int wrapWidth) {
    TTF_Font* f = Open(font, pixelSize);
    if (f == nullptr) {
        return EstimateSize(text, pixelSize);
    }
    if (text.empty()) {
        return {0, TTF_FontHeight(f)};
    }
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
        return {w, h};
    }
    const Image image = Render(text, font, pixelSize, wrapWidth);
    return {image.width, image.height};
}

Image FontLibrary::Render(const std::string& text, const std::string& font, int pixelSize, int wrapWidth,
                          LineAlign align) {
    TTF_Font* f = Open(font, pixelSize);
    if (f == nullptr || text.empty()) {
        return {};
    }
    TTF_SetFontWrappedAlign(f, align == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (surface == nullptr) {
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        return {};
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::render
