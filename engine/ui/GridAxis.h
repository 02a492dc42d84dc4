#pragma once

namespace engine::ui {

// The direction a grid fills first from its start corner.
enum class GridAxis { Horizontal = 0, Vertical = 1 };

}  // namespace engine::ui
