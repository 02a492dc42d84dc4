#pragma once

namespace engine::ui {

// Flexible: as many cells per line as fit; otherwise a fixed number of columns or rows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

}  // namespace engine::ui
