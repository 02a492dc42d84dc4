#pragma once

#include "engine/render/RenderTexture.h"

namespace engine {
class Transform;
}

namespace ResultOwnerSystem {

// The screen image that shows a die preview: it takes the preview's picture, and its transform is shown and
// scaled in.
class IRawCubeImage {
public:
    virtual ~IRawCubeImage() = default;

    virtual engine::Transform& ImageTransform() = 0;
    virtual void SetTexture(const engine::render::RenderTexturePtr& texture) = 0;
};

}  // namespace ResultOwnerSystem
