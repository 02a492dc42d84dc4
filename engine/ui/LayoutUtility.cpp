/*
 * Reduces the layout elements on one object to a single minimum, preferred or flexible size per
 * axis, and decides which children a group skips. The size queries share Combine and differ only
 * in the value they read. Each value is settled separately, so the minimum may come from one
 * component and the preferred size from another.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Keeps the best value so far in one pass: 80 at priority 0, then 50 at priority 1, gives 50, and
// a further 70 at priority 1 raises it to 70. A higher priority wins even with a smaller value.
float Combine(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& value) {
    int bestPriority = std::numeric_limits<int>::min();
    float best = 0.0f;
    bool any = false;
    for (const ILayoutElement* e : rect.gameObject().GetComponents<ILayoutElement>()) {
        // The interface has no enabled state, so it is read through the component; an element that
        // is not a component always counts.
        const auto* component = dynamic_cast<const engine::Component*>(e);
        if (component != nullptr && !component->enabled()) {
            continue;
        }
        const float v = value(*e);
        // Skipped before priorities are compared, so a high-priority element without an opinion
        // does not block lower ones.
        if (v < 0.0f) {
            continue;
        }
        const int p = e->layoutPriority();
        if (!any || p > bestPriority) {
            bestPriority = p;
            best = v;
            any = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return axis == RectAxis::Horizontal
               ? Combine(rect, [](const ILayoutElement& e) { return e.minWidth(); })
               : Combine(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred = axis == RectAxis::Horizontal
                                ? Combine(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : Combine(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 100 with a preferred 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return axis == RectAxis::Horizontal
               ? Combine(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
               : Combine(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy() || !rect.IsAlive()) {
        return true;
    }
    const LayoutElement* e = rect.GetComponent<LayoutElement>();
    // A disabled LayoutElement does not take its object out of the layout.
    return e != nullptr && e->enabled() && e->ignoreLayout();
}

}  // namespace engine::ui
