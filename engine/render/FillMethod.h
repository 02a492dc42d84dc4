#pragma once

namespace engine::render {

// How a filled image shows part of itself. Origins: Horizontal 0 = from the left, 1 = from the right;
// Vertical 0 = from the bottom, 1 = from the top; Radial360 0 = from the top, 1 = right, 2 = bottom, 3 =
// left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine::render
