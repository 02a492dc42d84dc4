/*
 * Turns an image's sprite, colour and fill settings into overlay quads, and answers size and touch
 * queries about it. Populate works out the colour and the drawn rectangle, then takes one of three
 * paths: bands around a cutout hole, up to nine sliced parts, or a single quad. A cutout with a
 * hole takes precedence over the image type. Size queries find the sprites through the world's
 * UiSystem, while drawing uses those of the draw context, and either may be absent.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

using engine::render::Rect;

// Gives null in a world without a UiSystem, so each caller needs a fallback; the size queries then
// report zero.
UiSprites* SpritesOf(const engine::Component& c) {
    auto* ui = c.gameObject().world().TryExtension<UiSystem>();
    return ui != nullptr ? &ui->sprites() : nullptr;
}

}  // namespace

void Image::SetSprite(std::string name) {
    // The picture is made when first drawn or measured, not here: a world that draws nothing makes none.
    _sprite = std::move(name);
}

void Image::SetFillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
}

glm::vec2 Image::NativeSize() const {
    UiSprites* sprites = SpritesOf(*this);
    return sprites != nullptr && !_sprite.empty() ? sprites->Size(_sprite) : glm::vec2(0.0f);
}

// Both anchors are brought to one point first, so the size delta is the full size and not an
// addition to a span stretched with the parent. Without a known picture size the rectangle is left
// as it was.
void Image::SetNativeSize() {
    const glm::vec2 size = NativeSize();
    if (size.x > 0.0f && size.y > 0.0f) {
        RectTransform& rt = rectTransform();
        rt.SetAnchorMax(rt.anchorMin());
        rt.SetSizeDelta(size);
    }
}

// A sliced image asks only for room for its two side borders, since its middle can stretch:
// borders of 12 and 8 give 20, whatever the picture's width. Other types ask for the picture's own
// width. An image without a sprite reports 0, which layout counts as an opinion, unlike a negative
// value.
float Image::preferredWidth() const {
    if (_type == ImageType::Sliced) {
        UiSprites* sprites = SpritesOf(*this);
        const glm::vec4 b = sprites != nullptr ? sprites->Border(_sprite) : glm::vec4(0.0f);
        return b.x + b.z;
    }
    return NativeSize().x;
}

float Image::preferredHeight() const {
    if (_type == ImageType::Sliced) {
        UiSprites* sprites = SpritesOf(*this);
        const glm::vec4 b = sprites != nullptr ? sprites->Border(_sprite) : glm::vec4(0.0f);
        return b.y + b.w;
    }
    return NativeSize().y;
}

// With preserveAspect, one side is shortened and the rest shared out by the pivot, so the pivot
// point stays in place. A 200x100 sprite in a 100x100 rectangle has aspect 2, so the height
// becomes 50, and a pivot of 0.5 moves y by 25. Zero sizes skip the step, which avoids dividing by
// zero.
Rect Image::DrawnRect() const {
    Rect r = rectTransform().rect();
    if (_preserveAspect && _type != ImageType::Sliced) {
        const glm::vec2 native = NativeSize();
        if (native.x > 0.0f && native.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
            const float aspect = native.x / native.y;
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * rectTransform().pivot().x;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * rectTransform().pivot().y;
                r.height = h;
            }
        }
    }
    return r;
}

const CutoutMask* Image::Cutout() const {
    const std::uint32_t version = gameObject().componentsVersion();
    // A lookup that found no mask is remembered as well. The separate flag forces the first lookup
    // even if the object's version happens to equal the initial 0.
    if (!_cutoutLooked || version != _cutoutVersion) {
        _cutout = GetComponent<CutoutMask>();
        _cutoutVersion = version;
        _cutoutLooked = true;
    }
    return _cutout.Get();
}

void Image::Populate(const UiDrawContext& ctx) {
    const glm::vec4 color = DrawColor(ctx.alpha);
    if (color.a <= 0.0f) {
        return;
    }
    // The picture must exist before its border, slices or quad are asked for below. A fully
    // transparent image has returned already and makes none.
    if (!_sprite.empty() && ctx.sprites != nullptr) {
        ctx.sprites->Ensure(_sprite);
    }
    const Rect r = DrawnRect();
    const glm::vec2 offset = MainTextureOffset();
    // Shared by the cutout bands and the unfilled slices. Dropping empty rectangles here lets
    // callers pass bands or cells of zero or negative size without checking them.
    auto emit = [&](const Rect& local, const std::string& sprite) {
        if (local.width <= 0.0f || local.height <= 0.0f) {
            return;
        }
        engine::render::OverlayQuad q = ctx.QuadFor(local);
        q.sprite = sprite;
        q.color = color;
        q.uvOffset = offset;
        ctx.Add(std::move(q));
    };

    const CutoutMask* cutout = Cutout();
    Rect hole;
    if (cutout != nullptr && cutout->enabled() && cutout->HoleInLocal(rectTransform(), hole)) {
        // Four bands around the hole; what lies under the hole shows through.
        hole = RectUtility::Intersect(hole, r);
        // The first two bands span the full width and the other two only the hole's height, so
        // nothing overlaps and a translucent colour is not blended twice. For a 100x50 rectangle
        // at the origin and a 20x20 hole at (40, 10), they are 100x10, 100x20, 40x20 and 40x20.
        emit({r.x, r.y, r.width, hole.y - r.y}, std::string());
        emit({r.x, hole.yMax(), r.width, r.yMax() - hole.yMax()}, std::string());
        emit({r.x, hole.y, hole.x - r.x, hole.height}, std::string());
        emit({hole.xMax(), hole.y, r.xMax() - hole.xMax(), hole.height}, std::string());
        // A shaped hole: the rectangle drawn with the shape's inverse, so the dimming surrounds the shape.
        if (!cutout->sprite().empty() && ctx.sprites != nullptr) {
            if (const engine::render::Image* picture = ctx.sprites->Picture(cutout->sprite())) {
                // The name is built from shape and softness, so the inverse picture is made under
                // it once and found again on later draws.
                const std::string name = CutoutMask::CutoutSpriteName(cutout->sprite(), cutout->softness());
                if (!ctx.sprites->Ensure(name)) {
                    // The maker captures its own copy of the picture and the softness, so it does
                    // not depend on the mask or on the pointer after this call.
                    const engine::render::Image source = *picture;
                    const float softness = cutout->softness();
                    ctx.sprites->AddMaker(
                        name, [source, softness] { return CutoutMask::MakeCutout(source, softness); });
                    ctx.sprites->Ensure(name);
                }
                emit(hole, name);
            }
        }
        return;
    }

    if (_type == ImageType::Sliced && ctx.sprites != nullptr && !_sprite.empty()) {
        glm::vec4 b = ctx.sprites->Border(_sprite);
        // A sprite without borders has nothing to slice and falls through to the single quad at
        // the end.
        if (b != glm::vec4(0.0f)) {
            // Borders shrink together when the rectangle is smaller than they are.
            const float sx = b.x + b.z > r.width && b.x + b.z > 0.0f ? r.width / (b.x + b.z) : 1.0f;
            // Both borders of an axis get the same factor. With borders 20 and 40 in a width of
            // 30, sx is 0.5, they become 10 and 20, and the middle column has no width.
            const float sy = b.y + b.w > r.height && b.y + b.w > 0.0f ? r.height / (b.y + b.w) : 1.0f;
            b.x *= sx;
            b.z *= sx;
            b.y *= sy;
            b.w *= sy;
            // Nine part names, row by row, with row 0 at r.y and column 0 at r.x. An empty name
            // means there is no part to draw in that cell.
            const std::array<std::string, 9>& parts = ctx.sprites->Slices(_sprite);
            const float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
            const float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
            const bool filled = _slicedFill && _fillMethod != FillMethod::Radial360;
            if (filled && _fillAmount <= 0.0f) {
                return;
            }
            const bool horizontal = _fillMethod == FillMethod::Horizontal;
            // The filled span along the fill's axis, from its origin's edge.
            const float from = horizontal ? r.x : r.y;
            const float length = horizontal ? r.width : r.height;
            // Origin 1 grows from the far edge, other values from the near one. At length 100 and
            // fill 0.25 the span is 75 to 100 for origin 1, otherwise 0 to 25.
            const float spanLow = _fillOrigin == 1 ? from + length * (1.0f - _fillAmount) : from;
            const float spanHigh = _fillOrigin == 1 ? from + length : from + length * _fillAmount;
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    const std::string& part = parts[static_cast<std::size_t>(row * 3 + col)];
                    if (part.empty()) {
                        continue;
                    }
                    const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                    if (!filled) {
                        emit(cell, part);
                        continue;
                    }
                    // Each part shows the share of it that lies in the span, cut by the quad's own fill.
                    const float low = horizontal ? cell.x : cell.y;
                    const float size = horizontal ? cell.width : cell.height;
                    // Overlap of the cell with the span; zero or less means the cell lies outside
                    // it. With a span of 0 to 25 and borders of 10 in a length of 100, the first
                    // cell shows whole, the middle one shows 15 of its 80 (fill 0.1875) and the
                    // last is skipped.
                    const float shown = std::min(low + size, spanHigh) - std::max(low, spanLow);
                    if (shown <= 0.0f || size <= 0.0f || cell.width <= 0.0f || cell.height <= 0.0f) {
                        continue;
                    }
                    engine::render::OverlayQuad q = ctx.QuadFor(cell);
                    q.sprite = part;
                    q.color = color;
                    // Cells wholly inside the span keep the quad's default fill; only the one
                    // where the span ends is cut.
                    if (shown < size) {
                        q.fillAmount = shown / size;
                        q.fillMethod = _fillMethod;
                        q.fillOrigin = _fillOrigin;
                    }
                    ctx.Add(std::move(q));
                }
            }
            return;
        }
    }

    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    engine::render::OverlayQuad q = ctx.QuadFor(r);
    q.sprite = _sprite;
    q.color = color;
    q.uvOffset = offset;
    if (_type == ImageType::Filled) {
        if (_fillAmount <= 0.0f) {
            return;
        }
        q.fillAmount = _fillAmount;
        q.fillMethod = _fillMethod;
        q.fillOrigin = _fillOrigin;
        q.fillClockwise = _fillClockwise;
    }
    ctx.Add(std::move(q));
}

// The rectangle test comes first, and the mask can only take hits away: a point in the hole does
// not count as touching the image. The shape's picture goes along to the hole test, and is null
// for a hole without a sprite.
bool Image::Raycast(const glm::vec2& screen, const ScreenMapping& mapping) const {
    if (!Graphic::Raycast(screen, mapping)) {
        return false;
    }
    const CutoutMask* cutout = GetComponent<CutoutMask>();
    if (cutout != nullptr && cutout->enabled()) {
        UiSprites* sprites = cutout->sprite().empty() ? nullptr : SpritesOf(*this);
        const engine::render::Image* picture =
            sprites != nullptr ? sprites->Picture(cutout->sprite()) : nullptr;
        return !cutout->HoleContainsScreenPoint(screen, picture);
    }
    return true;
}

}  // namespace engine::ui
