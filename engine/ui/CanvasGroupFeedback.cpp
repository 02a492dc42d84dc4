/*
 * Writes curve-driven alpha to the target group; Capture must run before Restore, which otherwise
 * writes 1. A missing target makes every call a no-op.
 */
#include "engine/ui/CanvasGroupFeedback.h"

namespace engine::ui {

void CanvasGroupFeedback::Capture() {
    if (CanvasGroup* group = _target.Get()) {
        _captured = group->alpha();
    }
}

void CanvasGroupFeedback::Apply(float t) {
    if (CanvasGroup* group = _target.Get()) {
        group->SetAlpha(RemapZero + (RemapOne - RemapZero) * curve.Evaluate(t));
    }
}

void CanvasGroupFeedback::Restore() {
    if (CanvasGroup* group = _target.Get()) {
        group->SetAlpha(_captured);
    }
}

}  // namespace engine::ui
