#pragma once

namespace engine::render {

// What a camera wipes before it draws: colour and depth, depth only, or nothing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

}  // namespace engine::render
