/*
 * Maps tween progress to eased progress with a closed formula for each shape; it keeps no state,
 * and t is clamped first, so the formulas see only 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InOutBack: {
            // The two halves meet in the middle: at t = 0.5 the second one has u = -1, which gives
            // 0.5 * (-1 + 2) = 0.5.
            const float c = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((c + 1.0f) * u - c);
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((c + 1.0f) * u + c) + 2.0f);
        }
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the start is pinned to exactly
            // 0; OutExpo pins its end likewise.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    }
    return t;
}

}  // namespace engine::tween
