/*
 * Emits one textured quad over the element's rectangle, or nothing when it is fully transparent or
 * has no area.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::Populate(const UiDrawContext& ctx) {
    const glm::vec4 color = DrawColor(ctx.alpha);
    const engine::render::Rect r = rectTransform().rect();
    if (color.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    engine::render::OverlayQuad q = ctx.QuadFor(r);
    q.color = color;
    q.texture = _texture;
    // A render texture takes precedence over the stored sprite name.
    q.sprite = _texture ? _texture->name() : _textureName;
    q.uvOffset = glm::vec2(_uvRect.x, _uvRect.y) + MainTextureOffset();
    q.uvScale = {_uvRect.width, _uvRect.height};
    ctx.Add(std::move(q));
}

}  // namespace engine::ui
