#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Color.h"
#include "engine/render/DepthTextureHandle.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine::render {

// Looks along its object's +Z with +Y up. Screen points are pixels from the lower left corner of its target
// (the screen, or its target texture), viewport points run 0 to 1 over the same area; the z of both is the
// distance in front of the camera in world units.
class Camera : public engine::Component {
public:
    Camera();

    // The first enabled camera, active in the hierarchy, that carries the main-camera tag; nullptr when none.
    static Camera* main();
    // Enabled cameras active in the hierarchy of the current world, in creation order.
    static std::vector<Camera*> allCameras();

    bool isMainCameraTagged() const { return _mainTag; }
    void SetMainCameraTag(bool value) { _mainTag = value; }

    float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to [1, 179]
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float value) { _near = value; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float value) { _far = value; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float orthographicSize() const { return _orthographicSize; }  // half the view's height in world units
    void SetOrthographicSize(float value) { _orthographicSize = value; }

    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& value) { _backgroundColor = value; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags value) { _clearFlags = value; }
    // Cameras draw in increasing depth; later ones on top.
    float depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t value) { _cullingMask = value; }
    // The part of the target drawn into, 0 to 1.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& value) { _rect = value; }

    // On: from its next frame the camera also renders the depth of what it sees into depthTexture() (a GL
    // back end fills the handle; headless it stays empty). Off: the handle is let go.
    bool depthTextureMode() const { return _depthTexture != nullptr; }
    void SetDepthTextureMode(bool value);
    // The handle while depthTextureMode is on, else nullptr.
    const std::shared_ptr<DepthTextureHandle>& depthTexture() const { return _depthTexture; }

    // The over-UI layer: a camera with a sorting order draws what it sees over the screen's UI, between the
    // screen-space canvases of that order or lower and those above it (a 3D model over a fade panel and under
    // a title). It never clears colour, clears depth before drawing, draws to the screen (its target texture
    // and clear flags are ignored) and is not drawn with the scene. Give it a culling mask of its own layer
    // and leave that layer out of the scene's cameras. None (the default): an ordinary camera.
    const std::optional<int>& overUiSortingOrder() const { return _overUiSortingOrder; }
    void SetOverUiSortingOrder(std::optional<int> value) { _overUiSortingOrder = value; }

    const RenderTexturePtr& targetTexture() const { return _target; }
    void SetTargetTexture(RenderTexturePtr value) { _target = std::move(value); }

    // Pixel area of the target this camera draws into.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // The target's full size in pixels (the screen's when there is no target texture).
    glm::ivec2 TargetSize() const;

    bool _mainTag = false;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    RenderTexturePtr _target;
    std::shared_ptr<DepthTextureHandle> _depthTexture;
    std::optional<int> _overUiSortingOrder;
    bool _registered = false;
};

}  // namespace engine::render
