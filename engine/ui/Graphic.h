#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/IColored.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// The base of everything a canvas draws (images, raw images, texts). A graphic with raycastTarget takes
// touches inside its rectangle. Colour tweens act on color(); selectables tint through tint(), which
// multiplies in when drawn, so the two never fight.
class Graphic : public engine::Component, public engine::IColored {
public:
    const glm::vec4& color() const { return _color; }
    glm::vec4 GetColor() const override { return _color; }
    void SetColor(const glm::vec4& color) override;
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    const glm::vec4& tint() const { return _tint; }
    void SetTint(const glm::vec4& value) { _tint = value; }

    // The material drawn with; none draws as a default one (no texture offset). material() makes this
    // graphic's own copy on first use, so changing it (say the main texture offset) touches no other graphic.
    const engine::render::MaterialPtr& sharedMaterial() const { return _material; }
    void SetSharedMaterial(engine::render::MaterialPtr material);
    engine::render::Material& material();

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // Adds this graphic's overlay items.
    virtual void Populate(const UiDrawContext& context) = 0;
    // Whether a screen point hits it (inside its rectangle unless a kind says otherwise); the mapping is its
    // plane's place on screen.
    virtual bool Raycast(const glm::vec2& screen, const ScreenMapping& mapping) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Colour times tint times the canvas groups' alpha.
    glm::vec4 DrawColor(float groupAlpha) const;
    virtual void OnColorChanged() {}
    // The material's main texture offset, (0, 0) without one.
    glm::vec2 MainTextureOffset() const;

private:
    // The object's rectangle, looked up again only when its components changed (asked for every frame).
    mutable engine::Ref<RectTransform> _rect;
    mutable std::uint32_t _rectVersion = 0;
    glm::vec4 _color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    engine::render::MaterialPtr _material;
    bool _ownsMaterial = false;
};

}  // namespace engine::ui
