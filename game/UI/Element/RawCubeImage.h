#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "game/ResultOwnerSystem/IRawCubeImage.h"

namespace Velto::Runeclash::UI {

// A raw image on a screen that shows a die preview from the board (ResultOwnersContainer::ShowRawCube).
// Sits on the object of an engine RawImage and feeds it the preview's picture.
class RawCubeImage final : public engine::Component, public ResultOwnerSystem::IRawCubeImage {
public:
    engine::Transform& ImageTransform() override;
    void SetTexture(const engine::render::RenderTexturePtr& texture) override;
};

}  // namespace Velto::Runeclash::UI
