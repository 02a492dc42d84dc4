#pragma once

#include <string>

#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Shows a texture: a render texture (a camera's off-screen picture) or a sprite of the library by name.
// uvRect picks the part of the texture shown (texture coordinates; the whole texture by default), moved by
// the material's main texture offset; outside 0..1 the texture repeats.
class RawImage : public Graphic {
public:
    const engine::render::RenderTexturePtr& texture() const { return _texture; }
    void SetTexture(engine::render::RenderTexturePtr texture) { _texture = std::move(texture); }
    const std::string& textureName() const { return _textureName; }
    void SetTextureName(std::string name) { _textureName = std::move(name); }

    const engine::render::Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const engine::render::Rect& value) { _uvRect = value; }

    void Populate(const UiDrawContext& context) override;

private:
    engine::render::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    engine::render::RenderTexturePtr _texture;
    std::string _textureName;
};

}  // namespace engine::ui
