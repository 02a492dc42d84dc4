#pragma once

namespace engine::ui {

// Where a grid's first cell is.
enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

}  // namespace engine::ui
