#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectAxis.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

// The base of the layout groups: places the active children of its object (those not ignoring layout), in
// sibling order, inside its rectangle less the padding; childAlignment places what is left over. It also
// reports the size its children need, for a size fitter or an outer group.
class LayoutGroup : public engine::Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& value) { _padding = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }

    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    // The children it places, in order.
    std::vector<RectTransform*> RectChildren() const;

protected:
    RectTransform& Rect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where the children's block starts along the axis (from the left or from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child from the left (axis 0) or the top (axis 1); without a size it keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace engine::ui
