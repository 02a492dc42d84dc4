/*
 * Lends a die preview the transform of its own object and passes the texture to the RawImage
 * there, if present.
 */
#include "game/UI/Element/RawCubeImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

namespace Velto::Runeclash::UI {

engine::Transform& RawCubeImage::ImageTransform() {
    return transform();
}

void RawCubeImage::SetTexture(const engine::render::RenderTexturePtr& texture) {
    if (auto* image = GetComponent<engine::ui::RawImage>()) {
        image->SetTexture(texture);
    }
}

}  // namespace Velto::Runeclash::UI
