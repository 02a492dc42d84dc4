#pragma once

#include "engine/ui/RectAxis.h"

namespace engine::ui {

class RectTransform;

// The combined size wishes of the layout elements on one object: for each value the element of highest
// priority that has an opinion (>= 0) wins (the largest among equals); none gives 0. The preferred size is
// never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    // A child a layout group leaves alone (inactive, or told to be ignored).
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
