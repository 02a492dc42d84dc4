/*
 * Lays the children out in two groups, the full lines and the final line, each with its own start
 * offset. Counts and offsets are worked out once, up front. A single loop then turns each child's
 * index into a cell, mirrors it for the start corner and places it on both axes.
 */
#include "game/UI/Widgets/CenterBottomGrid.h"

#include <vector>

#include "engine/ui/RectTransform.h"

void CenterBottomGrid::SetLayoutVertical() {
    const std::vector<engine::ui::RectTransform*> children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    const bool horizontal = startAxis() == engine::ui::GridAxis::Horizontal;
    const glm::ivec2 actual = ActualCellCount();
    const int perLine = horizontal ? actual.x : actual.y;
    // Seven children at three a line leave 1 for the last line; six leave a remainder of 0, which
    // means a full line of 3.
    const int shortCount = n % perLine == 0 ? perLine : n % perLine;
    // The corner's number holds both flips: the remainder mirrors x and the half mirrors y, so 3
    // does both.
    const int cornerX = static_cast<int>(startCorner()) % 2;
    const int cornerY = static_cast<int>(startCorner()) / 2;
    const glm::vec2 cell = cellSize();
    const glm::vec2 gap = spacing();
    // Gaps lie only between cells: three cells of 100 with a gap of 10 span 320.
    auto span = [](int cells, float size, float space) {
        return static_cast<float>(cells) * size + static_cast<float>(cells - 1) * space;
    };
    const glm::vec2 full{span(actual.x, cell.x, gap.x), span(actual.y, cell.y, gap.y)};
    const glm::vec2 start{GetStartOffset(0, full.x), GetStartOffset(1, full.y)};
    // The short line: its own length along the start axis, the full grid's along the other.
    const glm::ivec2 shortCells =
        horizontal ? glm::ivec2(shortCount, actual.y) : glm::ivec2(actual.x, shortCount);
    const glm::vec2 shortStart = horizontal
                                     ? glm::vec2(GetStartOffset(0, span(shortCount, cell.x, gap.x)), start.y)
                                     : glm::vec2(start.x, GetStartOffset(1, span(shortCount, cell.y, gap.y)));
    for (int i = 0; i < n; ++i) {
        const bool inShortLine = i >= n - shortCount;
        const glm::ivec2 cells = inShortLine ? shortCells : actual;
        const glm::vec2 offset = inShortLine ? shortStart : start;
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        if (cornerX == 1) {
            // Mirrored within the line's own count: a lone last cell stays at 0, where a count of
            // 3 would push it to 2, outside its span.
            x = cells.x - 1 - x;
        }
        if (cornerY == 1) {
            y = cells.y - 1 - y;
        }
        engine::ui::RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, offset.x + (cell.x + gap.x) * static_cast<float>(x), cell.x);
        SetChildAlongAxis(child, 1, offset.y + (cell.y + gap.y) * static_cast<float>(y), cell.y);
    }
}
