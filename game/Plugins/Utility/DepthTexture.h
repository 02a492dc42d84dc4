#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Camera;
}

// Makes the camera on its object render a depth texture from the component's start.
class DepthTexture : public engine::Component {
public:
    DepthTexture() = default;

    engine::render::Camera* cam() const { return _cam.Get(); }

    // Throws std::logic_error when the object has no camera.
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::render::Camera> _cam;
};
