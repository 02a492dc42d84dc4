#pragma once

namespace engine::ui {

// How a scroll view treats its content's edges: free, springing back after an overscroll, or held inside.
enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

}  // namespace engine::ui
