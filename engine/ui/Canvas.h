#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/ui/CanvasRenderMode.h"

namespace engine::ui {

class RectTransform;

// The root of a tree of UI elements (or, nested, a part of one with its own sorting order).
//
// A root canvas covers the screen (or its camera's pixel area): its rectangle is that area divided by the
// scale factor (set by a CanvasScaler on the same object, else 1). Each layout pass places its object:
// - ScreenSpaceOverlay: world units are screen pixels (the canvas's centre at the screen's centre);
// - ScreenSpaceCamera: on the plane planeDistance in front of the camera, facing it, sized to fill the view,
//   so world positions of its elements line up with the 3D scene. Without a camera it acts as an overlay.
// Canvases draw in increasing sorting order, camera-space ones before overlay ones; a nested canvas has its
// own order only with overrideSorting.
class Canvas : public engine::Component {
public:
    CanvasRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode value) { _renderMode = value; }
    engine::render::Camera* worldCamera() const { return _camera.Get(); }
    void SetWorldCamera(engine::render::Camera* camera) { _camera = camera; }
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float value) { _planeDistance = value; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // Pixels per canvas unit (the root canvas's for a nested one).
    float scaleFactor() const;
    void SetScaleFactor(float value) { _scaleFactor = value; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    RectTransform& rectTransform() const;
    // The sorting order that applies to this canvas's elements.
    int effectiveSortingOrder() const;
    // True when it draws through a camera (camera mode with a camera).
    bool usesCamera() const;

    // The screen area the root canvas covers, in pixels.
    engine::render::Rect pixelRect() const;
    // World points of this canvas's elements to screen pixels (z: along the canvas's normal).
    glm::mat4 WorldToScreenMatrix() const;
    // A world point of one of this canvas's elements, as screen pixels.
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point on the canvas's plane under a screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen) const;

    // Lays out every canvas now (the frame loop does it each frame and before hit tests and drawing).
    static void ForceUpdateCanvases();

    // Used by the layout pass: sizes and places a root canvas for the given screen size.
    void UpdateRootPlacement();

    void Awake() override;
    void OnDestroy() override;

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    engine::Ref<engine::render::Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    bool _registered = false;
};

}  // namespace engine::ui
