#pragma once

namespace engine::ui {

// Simple: the sprite stretched over the rectangle. Sliced: its borders keep their size and the middle
// stretches. Filled: a part of it shows, by fill amount, method and origin.
enum class ImageType { Simple, Sliced, Filled };

}  // namespace engine::ui
