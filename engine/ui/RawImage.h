#pragma once

#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Shows a texture: a render texture (a camera's off-screen picture) or a sprite of the library by name.
class RawImage : public Graphic {
public:
    const engine::render::RenderTexturePtr& texture() const { return _texture; }
    void SetTexture(engine::render::RenderTexturePtr texture) { _texture = std::move(texture); }
    const std::string& textureName() const { return _textureName; }
    void SetTextureName(std::string name) { _textureName = std::move(name); }

    void Populate(const UiDrawContext& context) override;

private:
    engine::render::RenderTexturePtr _texture;
    std::string _textureName;
};

}  // namespace engine::ui
