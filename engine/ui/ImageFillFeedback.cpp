/*
 * Animates an image's fill amount along a curve; Capture must come before Restore, which otherwise
 * writes the initial 1, and a missing target makes each step do nothing.
 */
#include "engine/ui/ImageFillFeedback.h"

namespace engine::ui {

void ImageFillFeedback::Capture() {
    if (Image* image = _target.Get()) {
        _captured = image->fillAmount();
    }
}

void ImageFillFeedback::Apply(float t) {
    if (Image* image = _target.Get()) {
        image->SetFillAmount(RemapZero + (RemapOne - RemapZero) * curve.Evaluate(t));
    }
}

void ImageFillFeedback::Restore() {
    if (Image* image = _target.Get()) {
        image->SetFillAmount(_captured);
    }
}

}  // namespace engine::ui
