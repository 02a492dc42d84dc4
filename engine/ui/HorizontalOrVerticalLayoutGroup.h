#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With childControlWidth/Height the
// group sets the children's sizes from their min, preferred and flexible sizes; otherwise they keep their
// own. childForceExpand makes every child flexible, so spare room is shared out among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { _controlWidth = value; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { _controlHeight = value; }
    bool childForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value) { _expandWidth = value; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value) { _expandHeight = value; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

}  // namespace engine::ui
