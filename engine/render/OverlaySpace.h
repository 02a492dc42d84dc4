#pragma once

namespace engine::render {

// Camera-space items are drawn right after the scene, screen-space items last, on top of everything.
enum class OverlaySpace { Camera, Screen };

}  // namespace engine::render
