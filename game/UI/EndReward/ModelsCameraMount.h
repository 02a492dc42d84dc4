#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Camera;
}

namespace Velto::Runeclash::UI {

// Puts its object's over-UI camera on the scene's main camera: made a child of it at its pose, with its
// field of view kept, and the camera's own layers (its culling mask) left out of the main camera's picture.
// The screens are built before the scene's cameras wake, so it mounts when it wakes and, while no main camera
// exists yet, tries again each late update.
class ModelsCameraMount final : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // The main camera it rides on; none until mounted.
    engine::render::Camera* Host() const { return _host.Get(); }

private:
    void TryMount();

    engine::Ref<engine::render::Camera> _host;
};

}  // namespace Velto::Runeclash::UI
