/*
 * Locates a hole rectangle relative to other elements, tests screen points against it, and builds
 * the inverted picture that covers everything but the hole's shape. Positions pass through screen
 * pixels, the space shared by the hole and the target. A missing or inactive hole counts as no
 * hole in both queries. MakeCutout copies alpha into a float plane, blurs it and writes its
 * inverse, while CutoutSpriteName derives a matching name from the sprite and softness.
 */
#include "engine/ui/CutoutMask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

bool HoleShown(const RectTransform* hole) {
    return hole != nullptr && hole->gameObject().activeInHierarchy();
}

// One pass of a box blur along rows (step 1) or columns (step width) of an alpha plane.
void BoxBlur(std::vector<float>& plane, int width, int height, int radius, bool rows) {
    if (radius <= 0) {
        return;
    }
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    // Averages collect here first; writing them straight into the plane would feed blurred values
    // into the windows of later samples.
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            const int x = rows ? i : l;
            const int y = rows ? l : i;
            return plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)];
        };
        for (int i = 0; i < length; ++i) {
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k) {
                // Outside the picture counts as uncovered, so the edge softens towards the border too.
                const int j = i + k;
                sum += j >= 0 && j < length ? at(j) : 0.0f;
            }
            // Divides by the full window even at the border: with radius 1, the first sample of an
            // opaque line becomes 2/3.
            line[static_cast<std::size_t>(i)] = sum / static_cast<float>(2 * radius + 1);
        }
        for (int i = 0; i < length; ++i) {
            at(i) = line[static_cast<std::size_t>(i)];
        }
    }
}

}  // namespace

void CutoutMask::SetSoftness(float value) {
    _softness = std::clamp(value, 0.0f, 0.5f);
}

// On false, local is left unwritten, so callers must check the result before using it.
bool CutoutMask::HoleInLocal(const RectTransform& target, engine::render::Rect& local) const {
    const RectTransform* hole = _hole.Get();
    if (!HoleShown(hole)) {
        return false;
    }
    const engine::render::Rect screen = hole->screenRect();
    if (screen.width <= 0.0f || screen.height <= 0.0f) {
        return false;
    }
    const ScreenMapping mapping = target.screenMapping();
    glm::vec2 a;
    glm::vec2 b;
    if (!mapping.ToLocal({screen.x, screen.y}, a) || !mapping.ToLocal({screen.xMax(), screen.yMax()}, b)) {
        return false;
    }
    // Minimum and absolute difference keep the size non-negative even if the mapping swaps the
    // corners along an axis.
    local = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

bool CutoutMask::HoleContainsScreenPoint(const glm::vec2& screen,
                                         const engine::render::Image* picture) const {
    const RectTransform* hole = _hole.Get();
    if (!HoleShown(hole) || !hole->ContainsScreenPoint(screen)) {
        return false;
    }
    // Without a picture the whole rectangle is the hole; with one, only its sufficiently opaque
    // pixels are.
    if (picture == nullptr || picture->empty()) {
        return true;
    }
    glm::vec2 local;
    if (!hole->screenMapping().ToLocal(screen, local)) {
        return false;
    }
    const engine::render::Rect r = hole->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return false;
    }
    const float u = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    const float v = std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f);
    // The far edge needs the clamp: u = 1 on a picture 64 wide gives 64, one past the last column,
    // and becomes 63.
    const int px =
        std::clamp(static_cast<int>(u * static_cast<float>(picture->width)), 0, picture->width - 1);
    // Rows run from the top of the picture.
    const int py = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(picture->height)), 0,
                              picture->height - 1);
    // Alpha 128 of 255 is about half coverage, so fainter pixels do not count as hole.
    return picture->Pixel(px, py).a >= 128;
}

std::string CutoutMask::CutoutSpriteName(const std::string& sprite, float softness) {
    char suffix[32];
    // Softness is rounded to three decimals, so 0.05 appends "#cutout0.050" and values equal at
    // that precision share a name.
    std::snprintf(suffix, sizeof(suffix), "#cutout%.3f", static_cast<double>(softness));
    return sprite + suffix;
}

engine::render::Image CutoutMask::MakeCutout(const engine::render::Image& source, float softness) {
    engine::render::Image out(source.width, source.height);
    if (source.empty()) {
        return out;
    }
    const int w = source.width;
    const int h = source.height;
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                static_cast<float>(source.Pixel(x, y).a) / 255.0f;
        }
    }
    // Half the edge on each side of the shape's outline: two box passes per axis approach a smooth ramp.
    const int radius = static_cast<int>(
        std::lround(std::clamp(softness, 0.0f, 0.5f) * static_cast<float>(std::min(w, h)) * 0.5f));
    // A 200 by 100 picture at softness 0.1 gets radius 5, an 11-sample window. Radius 0 leaves the
    // alpha as it was, giving a plain inversion.
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(alpha, w, h, radius, true);
        BoxBlur(alpha, w, h, radius, false);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float a = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x)];
            // Opaque source pixels turn clear and clear ones opaque: alpha 0.25 becomes 191. The
            // clamp keeps rounding drift from the blur within a byte's range.
            const auto inverse =
                static_cast<std::uint8_t>(std::lround((1.0f - std::clamp(a, 0.0f, 1.0f)) * 255.0f));
            out.SetPixel(x, y, {255, 255, 255, inverse});
        }
    }
    return out;
}

}  // namespace engine::ui
