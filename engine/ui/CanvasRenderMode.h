#pragma once

namespace engine::ui {

// ScreenSpaceOverlay: drawn over everything, world units are screen pixels. ScreenSpaceCamera: the canvas
// lies on a plane in front of a camera (at its plane distance) and is drawn right after the scene.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

}  // namespace engine::ui
