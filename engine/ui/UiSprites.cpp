/*
 * Turns sprite names into pictures in the render system's library, painting them in code when they
 * are first needed. Ensure is the gate: Size, Picture and Slices go through it, and it tries the
 * library first, then the built-in shapes, the icons and the registered makers. Slices cuts a
 * picture into nine further library sprites and caches their names until the picture's version or
 * border changes. The painters produce white pixels with the shape in alpha, so a graphic's colour
 * can tint them.
 */
#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/IconFont.h"

namespace engine::ui {
namespace {

using engine::render::Image;

constexpr int kIconPixels = 96;
// The built-in shapes' sizes, shared by the painting and by Size (which needs no pixels).
constexpr int kShapePixels = 64;
constexpr int kBarHeight = 32;
constexpr int kSquarePixels = 8;

// The rectangle must lie inside the source; nothing is clamped here.
Image Crop(const Image& source, int x0, int y0, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            out.SetPixel(x, y, source.Pixel(x0 + x, y0 + y));
        }
    }
    return out;
}

}  // namespace

UiSprites::UiSprites(engine::render::RenderSystem& render) : _render(render) {
    // The border equals the corner radius of 16, so each rounded corner falls wholly inside a
    // corner slice and is not stretched.
    _borders[kRoundedPanel] = glm::vec4(16.0f);
    _borders[kRoundedOutline] = glm::vec4(16.0f);
    _borders[kBar] = glm::vec4(16.0f);
}

bool UiSprites::Ensure(const std::string& name) {
    engine::render::SpriteLibrary& library = _render.sprites();
    if (name.empty()) {
        return false;
    }
    // Checked before any painting, so a picture registered under a built-in name takes the place
    // of the generated one.
    if (library.Contains(name)) {
        return true;
    }
    if (name == kRoundedPanel) {
        library.Register(name, MakeRoundedRect(kShapePixels, kShapePixels, 16.0f));
    } else if (name == kRoundedOutline) {
        library.Register(name, MakeRoundedRect(kShapePixels, kShapePixels, 16.0f, 4.0f));
    } else if (name == kRing) {
        library.Register(name, MakeRing(kShapePixels, 6.0f));
    } else if (name == kBar) {
        library.Register(name, MakeRoundedRect(kShapePixels, kBarHeight, 16.0f));
    } else if (name == kSquare) {
        Image white(kSquarePixels, kSquarePixels);
        std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
        library.Register(name, std::move(white));
    } else if (name.rfind(kIconPrefix, 0) == 0) {
        const auto codepoint =
            IconFont::Find(std::string_view(name).substr(std::char_traits<char>::length(kIconPrefix)));
        if (!codepoint) {
            return false;
        }
        Image icon = MakeIcon(*codepoint);
        if (icon.empty()) {
            // No icon font on this machine: a disc stands in, so the screen still shows something.
            icon = engine::render::SpriteLibrary::MakeCircle(kIconPixels);
        }
        library.Register(name, std::move(icon));
    } else if (auto maker = _makers.find(name); maker != _makers.end()) {
        // The maker is taken out of the map before it runs. It is therefore called once at most,
        // and a maker that asks for its own name finds no entry instead of recursing.
        const std::function<Image()> make = std::move(maker->second);
        _makers.erase(maker);
        library.Register(name, make());
    } else {
        return false;
    }
    return true;
}

bool UiSprites::AddMaker(const std::string& name, std::function<Image()> make) {
    if (name.empty() || !make || _render.sprites().Contains(name) || _makers.count(name) != 0) {
        return false;
    }
    _makers.emplace(name, std::move(make));
    return true;
}

glm::vec2 UiSprites::Size(const std::string& name) {
    // A built-in shape not painted yet has a known size: layouts ask for it, and a headless run never needs
    // its pixels.
    if (!name.empty() && !_render.sprites().Contains(name)) {
        // These sizes must match what Ensure paints, or a layout would shift once the picture
        // exists.
        if (name == kRoundedPanel || name == kRoundedOutline || name == kRing) {
            return glm::vec2(static_cast<float>(kShapePixels));
        }
        if (name == kBar) {
            return glm::vec2(static_cast<float>(kShapePixels), static_cast<float>(kBarHeight));
        }
        if (name == kSquare) {
            return glm::vec2(static_cast<float>(kSquarePixels));
        }
    }
    // Other names have no size known in advance, so an icon or a maker's picture is painted here
    // just to be measured.
    if (!Ensure(name)) {
        return glm::vec2(0.0f);
    }
    const Image* image = _render.sprites().Find(name);
    return image != nullptr ? glm::vec2(image->width, image->height) : glm::vec2(0.0f);
}

const Image* UiSprites::Picture(const std::string& name) {
    return Ensure(name) ? _render.sprites().Find(name) : nullptr;
}

glm::vec4 UiSprites::Border(const std::string& name) const {
    auto it = _borders.find(name);
    return it != _borders.end() ? it->second : glm::vec4(0.0f);
}

void UiSprites::SetBorder(const std::string& name, const glm::vec4& border) {
    _borders[name] = border;
}

// The returned reference points into the cache: a later call for the same name may rewrite the
// array in place.
const std::array<std::string, 9>& UiSprites::Slices(const std::string& name) {
    static const std::array<std::string, 9> kNone{};
    if (!Ensure(name)) {
        return kNone;
    }
    engine::render::SpriteLibrary& library = _render.sprites();
    const int version = library.VersionOf(name);
    const glm::vec4 border = Border(name);
    SliceSet& set = _slices[name];
    // The border is compared as well as the version, because SetBorder changes the cut without
    // touching the picture.
    if (set.sourceVersion == version && set.border == border) {
        return set.names;
    }
    const Image* source = library.Find(name);
    // Clears the old names first, so parts that are empty under the new border do not keep a stale
    // sprite.
    set = SliceSet{};
    if (source == nullptr || source->empty()) {
        return set.names;
    }
    const int w = source->width;
    const int h = source->height;
    // Left and bottom are served first, and right and top get what remains. A width of 20 with
    // borders of 16 gives l = 16 and r = 4, so the slices never overlap.
    const int l = std::clamp(static_cast<int>(border.x), 0, w);
    const int r = std::clamp(static_cast<int>(border.z), 0, w - l);
    const int b = std::clamp(static_cast<int>(border.y), 0, h);
    const int t = std::clamp(static_cast<int>(border.w), 0, h - b);
    const int xs[4] = {0, l, w - r, w};
    // Rows of the picture run from the top, slices from the bottom.
    const int ys[4] = {h, h - b, t, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x0 = xs[col];
            const int sw = xs[col + 1] - x0;
            const int y0 = ys[row + 1];
            const int sh = ys[row] - y0;
            // "Bar" is 32 high with borders of 16, so ys is 32, 16, 16, 0: the middle row has no
            // height and indexes 3 to 5 keep empty names.
            if (sw <= 0 || sh <= 0) {
                continue;
            }
            // Row 2, column 1 of "Bar", its top middle part, becomes "Bar#slice7".
            const std::string part = name + "#slice" + std::to_string(row * 3 + col);
            library.Register(part, Crop(*source, x0, y0, sw, sh));
            set.names[static_cast<std::size_t>(row * 3 + col)] = part;
        }
    }
    set.sourceVersion = library.VersionOf(name);
    set.border = border;
    return set.names;
}

Image UiSprites::MakeRoundedRect(int width, int height, float radius, float thickness) {
    Image image(width, height);
    const float hw = static_cast<float>(width) * 0.5f;
    const float hh = static_cast<float>(height) * 0.5f;
    // The radius cannot exceed half the shorter side. At exactly half, as with "Bar" (radius 16,
    // height 32), the ends become semicircles.
    const float rad = std::min({radius, hw, hh});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Signed distance to the rounded box (negative inside).
            const float px = std::abs(static_cast<float>(x) + 0.5f - hw) - (hw - rad);
            const float py = std::abs(static_cast<float>(y) + 0.5f - hh) - (hh - rad);
            const float outside =
                std::sqrt(std::max(px, 0.0f) * std::max(px, 0.0f) + std::max(py, 0.0f) * std::max(py, 0.0f));
            const float d = outside + std::min(std::max(px, py), 0.0f) - rad;
            // The edge fades over one pixel: d = -0.5 is opaque, 0 is half covered, 0.5 is clear.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (thickness > 0.0f) {
                // Cuts out the inside for an outline. With thickness 4, d = -3.5 is still opaque,
                // -4 is half covered, and -4.5 and deeper are clear.
                coverage = std::min(coverage, std::clamp(d + thickness + 0.5f, 0.0f, 1.0f));
            }
            image.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255.0f))});
        }
    }
    return image;
}

Image UiSprites::MakeRing(int size, float thickness) {
    const float s = static_cast<float>(size);
    // A square whose radius is half its side is a circle, so the outline becomes a ring.
    return MakeRoundedRect(size, size, s * 0.5f, thickness);
}

// Returns an empty image when the font file is absent or the glyph has no ink; Ensure then uses a
// disc.
Image UiSprites::MakeIcon(char32_t codepoint) {
    // Only the icon font itself: the library would fall back to the text font for a missing file.
    if (!std::filesystem::exists(IconFont::kPath)) {
        return {};
    }
    engine::render::FontLibrary& fonts = _render.fonts();
    if (!_iconFontRegistered) {
        fonts.Register(IconFont::kFontName, IconFont::kPath);
        _iconFontRegistered = true;
    }
    // Integer arithmetic gives 96 * 4 / 5 = 76, smaller than the square, so a typical glyph keeps
    // a margin.
    const Image glyph = fonts.Render(IconFont::ToUtf8(codepoint), IconFont::kFontName, kIconPixels * 4 / 5);
    if (glyph.empty()) {
        return {};
    }
    // Crop to the inked pixels and centre them on a square.
    int x0 = glyph.width, y0 = glyph.height, x1 = -1, y1 = -1;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.Pixel(x, y).a > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when no pixel had any alpha, as with a blank glyph.
    if (x1 < 0) {
        return {};
    }
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    // A glyph larger than 96 pixels enlarges the square instead of being cut or scaled.
    const int side = std::max({kIconPixels, w, h});
    Image out(side, side);
    // A glyph 60 wide on a side of 96 starts at column 18; an odd remainder leaves the extra pixel
    // on the right.
    const int ox = (side - w) / 2;
    const int oy = (side - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const glm::u8vec4 p = glyph.Pixel(x0 + x, y0 + y);
            out.SetPixel(ox + x, oy + y, {255, 255, 255, p.a});
        }
    }
    return out;
}

}  // namespace engine::ui
