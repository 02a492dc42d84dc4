#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// A scrolling image starts over each time it is shown: when disabled it puts its image's material's main
// texture offset back to (0, 0). The material is the image's own, taken when this is created; without an
// image on the object it does nothing.
class ResetOffsetMainTexture : public engine::Component {
public:
    void Awake() override;
    void OnDisable() override;

private:
    engine::render::MaterialPtr _material;
};
