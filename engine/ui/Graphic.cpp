/*
 * Holds what canvas graphics share: colour, material, rectangle lookup and hit test. Colour and
 * tint stay separate until DrawColor multiplies them, and the rectangle is cached against the
 * object's component version.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::SetColor(const glm::vec4& color) {
    if (color != _color) {
        _color = color;
        OnColorChanged();
    }
}

// Clearing the flag makes the next material() call copy this material rather than change the
// shared one.
void Graphic::SetSharedMaterial(engine::render::MaterialPtr material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

engine::render::Material& Graphic::material() {
    if (!_ownsMaterial) {
        // Copies the shared material, or starts from a default one when none is set; later calls
        // return the same copy.
        _material = _material ? std::make_shared<engine::render::Material>(*_material)
                              : std::make_shared<engine::render::Material>("UI Default");
        _material->SetName(_material->name() + " (Instance)");
        _ownsMaterial = true;
    }
    return *_material;
}

glm::vec2 Graphic::MainTextureOffset() const {
    return _material ? _material->mainTextureOffset() : glm::vec2(0.0f);
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = _rect.Get();
    const std::uint32_t version = gameObject().componentsVersion();
    // The reference is null before first use or once the rectangle is gone; a new version forces a
    // lookup even if it still resolves.
    if (rect == nullptr || version != _rectVersion) {
        rect = &RectTransform::Of(gameObject());
        _rect = rect;
        // Read after Of, which may have added the rectangle.
        _rectVersion = gameObject().componentsVersion();
    }
    return *rect;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(const glm::vec2& screen, const ScreenMapping& mapping) const {
    glm::vec2 local;
    if (!mapping.ToLocal(screen, local)) {
        return false;
    }
    const engine::render::Rect r = rectTransform().rect();
    // Points on the edges count as hits, and raycastTarget is not looked at here.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Graphic::OnDestroy() {
    // Ends the tweens on this graphic so that none writes to it after it is destroyed.
    engine::tween::KillTweensOf(this);
}

glm::vec4 Graphic::DrawColor(float groupAlpha) const {
    glm::vec4 c = _color * _tint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace engine::ui
