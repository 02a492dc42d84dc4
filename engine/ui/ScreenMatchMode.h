#pragma once

namespace engine::ui {

// How ScaleWithScreenSize fits the reference resolution: blend width and height on a log scale, or fit the
// whole reference inside (Expand) or fill the screen with it (Shrink).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

}  // namespace engine::ui
