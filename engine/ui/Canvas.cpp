/*
 * Maps between canvas units, world space and screen pixels, and places the root canvas's object so
 * that the three agree. Size, scale and mapping queries climb to the outermost canvas, so a nested
 * canvas answers as its root does. UpdateRootPlacement writes the scale factor, rectangle and
 * transform that the mappings read, so they reflect the last placement until it runs again. Awake
 * and OnDestroy pair registration with the world's UiSystem.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A stored factor of zero or less reads as 1, which keeps the division in ScreenToWorldPoint
// defined.
float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return root._scaleFactor > 0.0f ? root._scaleFactor : 1.0f;
}

bool Canvas::isRootCanvas() const {
    engine::GameObject* parent = gameObject().parentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

// Keeps climbing past the nearest canvas: with A above B above C, C gets A.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (engine::GameObject* o = gameObject().parentObject(); o != nullptr; o = o->parentObject()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

// Climbs until a canvas is the root or overrides sorting. Under a root of order 5, a nested canvas
// holding 9 without the override yields 5.
int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || _overrideSorting) {
        return _sortingOrder;
    }
    engine::GameObject* parent = gameObject().parentObject();
    const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return above != nullptr ? above->effectiveSortingOrder() : _sortingOrder;
}

bool Canvas::usesCamera() const {
    const Canvas& root = rootCanvas();
    return root._renderMode == CanvasRenderMode::ScreenSpaceCamera && root._camera.Get() != nullptr;
}

engine::render::Rect Canvas::pixelRect() const {
    const Canvas& root = rootCanvas();
    if (root.usesCamera()) {
        return root._camera->pixelRect();
    }
    const UiSystem* ui = gameObject().world().TryExtension<UiSystem>();
    // With no UiSystem in the world the area is 0 by 0.
    const glm::vec2 screen = ui != nullptr ? ui->screenSize() : glm::vec2(0.0f);
    return {0.0f, 0.0f, screen.x, screen.y};
}

glm::mat4 Canvas::WorldToScreenMatrix() const {
    // Through the root's own plane, so the mapping does not lag behind a moving camera.
    const Canvas& root = rootCanvas();
    const engine::render::Rect area = root.pixelRect();
    const float s = root.scaleFactor();
    // The root's pivot is its centre, so local (0, 0) is the middle of the area. At scale 2 over
    // 1000 by 600 pixels from the origin, local (10, 5) lands on (520, 310).
    glm::mat4 toScreen(1.0f);
    toScreen[0][0] = s;
    toScreen[1][1] = s;
    toScreen[3] = glm::vec4(area.center().x, area.center().y, 0.0f, 1.0f);
    return toScreen * root.transform().worldToLocalMatrix();
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
    // Through the root's own plane, so the mapping does not lag behind a moving camera.
    const Canvas& root = rootCanvas();
    const glm::vec3 local = root.transform().InverseTransformPoint(world);
    const engine::render::Rect area = root.pixelRect();
    return area.center() + glm::vec2(local.x, local.y) * root.scaleFactor();
}

glm::vec3 Canvas::ScreenToWorldPoint(const glm::vec2& screen) const {
    const Canvas& root = rootCanvas();
    const engine::render::Rect area = root.pixelRect();
    const glm::vec2 local = (screen - area.center()) / root.scaleFactor();
    return root.transform().TransformPoint({local.x, local.y, 0.0f});
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Current().UpdateLayout();
}

void Canvas::UpdateRootPlacement() {
    // An enabled scaler overwrites any factor set by hand on each placement; without one the
    // stored factor stands.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
        const engine::render::Rect area = pixelRect();
        _scaleFactor = scaler->ComputeScaleFactor({area.width, area.height});
    }
    const float scale = _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    const engine::render::Rect area = pixelRect();
    RectTransform& rt = rectTransform();
    // With both anchors on one point, the size delta is the whole size: 1920 pixels at scale 2
    // make 960 units.
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({area.width / scale, area.height / scale});

    engine::Transform& t = transform();
    glm::vec3 position{area.center().x, area.center().y, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float worldScale = scale;
    if (usesCamera()) {
        engine::render::Camera& cam = *_camera;
        const engine::Transform& ct = cam.transform();
        position = ct.position() + ct.forward() * _planeDistance;
        rotation = ct.rotation();
        // Height of the view in world units at the plane: distance 100 and a 60 degree field of
        // view give about 115.5. Over 1080 pixels at scale 2 the canvas is 540 units high, so each
        // unit becomes about 0.214 world units.
        const float worldHeight =
            cam.orthographic() ? 2.0f * cam.orthographicSize()
                               : 2.0f * _planeDistance * std::tan(glm::radians(cam.fieldOfView()) * 0.5f);
        worldScale = area.height > 0.0f ? worldHeight * scale / area.height : 1.0f;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    glm::vec3 parentScale{1.0f};
    if (engine::Transform* parent = t.parent()) {
        parentScale = parent->lossyScale();
    }
    // Dividing by the parent's scale cancels it out of the world scale; components near zero count
    // as 1 to avoid dividing by zero.
    auto safe = [](float v) { return std::abs(v) > 1e-12f ? v : 1.0f; };
    t.SetLocalScale({worldScale / safe(parentScale.x), worldScale / safe(parentScale.y),
                     worldScale / safe(parentScale.z)});
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    UiSystem& ui = gameObject().world().Extension<UiSystem>();
    ui.Register(*this);
    _registered = true;
}

void Canvas::OnDestroy() {
    // The flag limits this to a canvas whose Awake ran, and a repeated call does nothing.
    if (_registered) {
        if (auto* ui = gameObject().world().TryExtension<UiSystem>()) {
            ui->Unregister(*this);
        }
        _registered = false;
    }
}

}  // namespace engine::ui
