#pragma once

namespace engine::ui {

// ConstantPixelSize: one canvas unit is scaleFactor pixels. ScaleWithScreenSize: the canvas keeps its
// reference resolution, matched to the screen's width or height (or a blend) as the scaler says.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

}  // namespace engine::ui
