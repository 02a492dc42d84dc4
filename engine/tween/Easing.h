#pragma once

#include "engine/tween/Ease.h"

namespace engine::tween {

// The easing functions: progress t in [0, 1] (clamped) to eased progress, 0 at 0 and 1 at 1.
// The Back eases may leave [0, 1] on the way; overshoot only affects them.
class Easing {
public:
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace engine::tween
