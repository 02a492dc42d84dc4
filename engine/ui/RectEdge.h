#pragma once

namespace engine::ui {

// An edge of the parent's rectangle that a child is placed from.
enum class RectEdge { Left, Right, Top, Bottom };

}  // namespace engine::ui
