/*
 * Gives layout groups their shared steps: collecting the children to place, storing the totals
 * reported to outer layouts, and turning alignment and padding into positions. Axis 0 is
 * horizontal and axis 1 vertical throughout, and indexes the arrays directly, so no other value is
 * valid.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& LayoutGroup::Rect() const {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (!child->IsAlive()) {
            continue;
        }
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (rt != nullptr && !LayoutUtility::IgnoresLayout(*rt)) {
            out.push_back(rt);
        }
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With width 200, padding 10 on each side and 100 needed, the surplus is 80, so centred children
// start at 10 + 40 = 50. A negative surplus moves the start before the padding unless the
// alignment is 0.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = Rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.size()[axis]);
}

}  // namespace engine::ui
