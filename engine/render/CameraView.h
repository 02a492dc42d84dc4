#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraClearFlags.h"
#include "engine/render/Color.h"
#include "engine/render/DepthTextureHandle.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// What one camera sees this frame. Pixel rectangle in its target (the screen when target is empty).
struct CameraView {
    const GameObject* object = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float fieldOfView = 60.0f;
    Color clearColor = kBlack;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect pixelRect;
    RenderTexturePtr target;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    // Set when the camera renders a depth texture: the back end fills it.
    std::shared_ptr<DepthTextureHandle> depthTexture;
    // Set for an over-UI camera (see Camera::overUiSortingOrder): drawn within the overlay, not the scene.
    std::optional<int> overUiSortingOrder;

    bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
};

}  // namespace engine::render
