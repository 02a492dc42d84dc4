/*
 * Arranges children in equal cells. The two Calculate methods report the space needed,
 * SetLayoutHorizontal gives children their size and anchors, and SetLayoutVertical places them on
 * both axes. Flexible row counts depend on the rectangle's width, so the horizontal pass has to be
 * finished before the vertical one starts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

int CeilDiv(int n, int d) {
    // Rounds up, so a part-filled line counts as a line: 7 children at 3 per line give (7 + 2) / 3
    // = 3.
    return d <= 0 ? n : (n + d - 1) / d;
}

// How many cells fit along an axis (unbounded when cells take no room).
int FitCount(float available, float cell, float spacing) {
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // n cells need only n - 1 gaps, so one spacing is added to the room: 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell that fits
    // exactly, and at least one cell is always reported.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        minColumns = 1;
        // Flexible grids prefer a roughly square block: 7 children ask for 3 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = padding().horizontal();
    SetLayoutInputForAxis(
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(n, _constraintCount);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the rectangle's current width, so a width set after this call would leave the row
        // count out of date.
        const int columns = FitCount(Rect().size().x - padding().horizontal(), _cellSize.x, _spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float space =
        padding().vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Positions wait for SetLayoutVertical, because the cell counts may depend on both width and
    // height.
    for (RectTransform* child : RectChildren()) {
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(_cellSize);
    }
}

glm::ivec2 GridLayoutGroup::ActualCellCount() const {
    const int n = static_cast<int>(RectChildren().size());
    const glm::vec2 size = Rect().size();
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        cellsX = _constraintCount;
        cellsY = n > cellsX ? CeilDiv(n, cellsX) : 1;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        cellsY = _constraintCount;
        cellsX = n > cellsY ? CeilDiv(n, cellsY) : 1;
    } else {
        cellsX = FitCount(size.x - padding().horizontal(), _cellSize.x, _spacing.x);
        cellsY = FitCount(size.y - padding().vertical(), _cellSize.y, _spacing.y);
    }
    // Must come before the clamps below, whose upper bound n would otherwise be less than their
    // lower bound 1.
    if (n == 0) {
        return {1, 1};
    }
    if (_startAxis == GridAxis::Horizontal) {
        const int perLine = cellsX;
        // Trims the counts to what the children fill, so that alignment works on the visible
        // block: 2 children with room for 4 columns give 2 columns and 1 row.
        const int actualX = std::clamp(cellsX, 1, n);
        const int actualY = std::clamp(cellsY, 1, CeilDiv(n, perLine));
        return {actualX, actualY};
    }
    const int perLine = cellsY;
    const int actualY = std::clamp(cellsY, 1, n);
    const int actualX = std::clamp(cellsX, 1, CeilDiv(n, perLine));
    return {actualX, actualY};
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    const glm::ivec2 actual = ActualCellCount();
    const int perLine = _startAxis == GridAxis::Horizontal ? actual.x : actual.y;
    // Relies on the numbers of GridCorner: the remainder by 2 picks left or right, the quotient
    // upper or lower. LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    const glm::vec2 required{
        static_cast<float>(actual.x) * _cellSize.x + static_cast<float>(actual.x - 1) * _spacing.x,
        static_cast<float>(actual.y) * _cellSize.y + static_cast<float>(actual.y - 1) * _spacing.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = 0;
        int y = 0;
        // With 3 per line, child 4 lands at x = 1, y = 1 on a horizontal start axis; a vertical
        // one fills columns first, swapping the roles.
        if (_startAxis == GridAxis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Starting from the right or the bottom mirrors the index within the block: with 3
        // columns, x = 0 becomes 2.
        if (cornerX == 1) {
            x = actual.x - 1 - x;
        }
        if (cornerY == 1) {
            y = actual.y - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

}  // namespace engine::ui
