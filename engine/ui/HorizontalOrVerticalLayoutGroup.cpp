/*
 * Sizes and places children in one line, for rows and columns alike. CalcAlongAxis gathers the
 * children's sizes into totals for an axis, and SetChildrenAlongAxis later reads those totals back
 * to share out the real size, so the calculation has to run first for that axis. Both get child
 * sizes from GetChildSizes, which keeps the totals and the shares consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    const RectAxis a = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so its share never shrinks below that.
    if (!controlSize) {
        min = child.size()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, a);
        preferred = LayoutUtility::GetPreferredSize(child, a);
        flexible = LayoutUtility::GetFlexibleSize(child, a);
    }
    // Expanding gives each child a weight of at least 1, even an uncontrolled one: its slot grows
    // although its own size stays.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True for a row's heights and a column's widths, where children lie side by side and the
    // largest one decides, instead of the sum.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so the last is taken off: widths 50 and 70 with
    // spacing 10 and padding 20 total 150. With no children there is none to remove.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, so the divisor used for blending in
    // SetChildrenAlongAxis is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Rect().size()[axis];
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    const float innerSize = size - padding;
    const std::vector<RectTransform*> children = RectChildren();

    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size: with 80
            // inside, minimum 20 and preferred 50, the result is 80 or 50. The inner max calls
            // keep the upper bound from dropping below the minimum, as std::clamp requires.
            const float required =
                std::clamp(innerSize, min, flexible > 0.0f ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is shifted inside its slot: a 50 wide child in a
                // slot of 80 at alignment 0.5 moves by 15.
                SetChildAlongAxis(*child, axis, start + (required - child->size()[axis]) * alignment);
            }
        }
        return;
    }

    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    // Spare room either shifts the whole block by the alignment, when no child is flexible, or is
    // divided by weight: a surplus of 60 over a total weight of 3 gives 20 per unit.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            pos = GetStartOffset(axis, totalPreferred - padding);
        } else {
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Between the two totals, children grow from minimum to preferred in step: size 150 between
    // 100 and 200 gives 0.5, so a child with 40 and 80 gets 60. Below the minimum total the factor
    // is 0 and children run past the edge. Equal totals skip the division by zero.
    if (totalMin != totalPreferred) {
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->size()[axis]) * alignment);
        }
        // Advances by the slot, not the child's own size, so an uncontrolled child never shifts
        // the ones after it.
        pos += childSize + _spacing;
    }
}

}  // namespace engine::ui
