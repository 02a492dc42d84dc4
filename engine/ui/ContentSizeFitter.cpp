/*
 * Resizes the object's own rectangle to the minimum or preferred size LayoutUtility reports, with
 * one layout call for each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Any other mode, such as Unconstrained, leaves this axis untouched, so a size set elsewhere
// stays.
void Fit(RectTransform& rt, RectAxis axis, FitMode mode) {
    if (mode == FitMode::MinSize) {
        rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetMinSize(rt, axis));
    } else if (mode == FitMode::PreferredSize) {
        rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rt, axis));
    }
}

}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(RectTransform::Of(gameObject()), RectAxis::Horizontal, _horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(RectTransform::Of(gameObject()), RectAxis::Vertical, _vertical);
}

}  // namespace engine::ui
