#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/GridAxis.h"
#include "engine/ui/GridConstraint.h"
#include "engine/ui/GridCorner.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of one size, line by line from the start corner along the start axis. Every child gets
// both anchors at the upper left (0, 1) and the cell size. The block of cells is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    const glm::vec2& cellSize() const { return _cellSize; }
    void SetCellSize(const glm::vec2& value) { _cellSize = value; }
    const glm::vec2& spacing() const { return _spacing; }
    void SetSpacing(const glm::vec2& value) { _spacing = value; }
    GridCorner startCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner value) { _startCorner = value; }
    GridAxis startAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis value) { _startAxis = value; }
    GridConstraint constraint() const { return _constraint; }
    void SetConstraint(GridConstraint value) { _constraint = value; }
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int value) { _constraintCount = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Columns and rows the current children fill (as the last layout pass placed them).
    glm::ivec2 ActualCellCount() const;

private:
    glm::vec2 _cellSize{100.0f, 100.0f};
    glm::vec2 _spacing{0.0f, 0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui
