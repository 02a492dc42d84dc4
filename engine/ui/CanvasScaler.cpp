/*
 * Turns a screen size into pixels per canvas unit, either a fixed factor or one fitted to the
 * reference resolution; non-positive inputs yield 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screen) const {
    if (_mode == CanvasScaleMode::ConstantPixelSize) {
        return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    }
    if (_reference.x <= 0.0f || _reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    const float wx = screen.x / _reference.x;
    const float wy = screen.y / _reference.y;
    switch (_match) {
        case ScreenMatchMode::Expand:
            return std::min(wx, wy);
        case ScreenMatchMode::Shrink:
            return std::max(wx, wy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms gives a geometric mean: ratios 2 and 0.5 at t = 0.5 give 1, not 1.25.
    const float t = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    const float logScale = std::log2(wx) + (std::log2(wy) - std::log2(wx)) * t;
    return std::exp2(logScale);
}

}  // namespace engine::ui
