/*
 * Clamps alpha to [0, 1] and kills the group's tweens on destruction without completing them.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float value) {
    _alpha = std::clamp(value, 0.0f, 1.0f);
}

void CanvasGroup::OnDestroy() {
    engine::tween::KillTweensOf(this);
}

}  // namespace engine::ui
