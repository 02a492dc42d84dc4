#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {

class Camera;
class VirtualCamera;

// Drives the camera on its object from the virtual cameras: it shows the live one (highest priority) and,
// when that changes, blends from where the camera was to the new one over blendSeconds of real time.
// The render system updates brains right before it draws, after all game code of the frame.
class CameraBrain : public engine::Component {
public:
    float blendSeconds = 1.0f;

    VirtualCamera* activeVirtualCamera() const { return _live.Get(); }
    bool isBlending() const { return _blendLeft > 0.0f; }

    // Picks the live camera and moves the camera; realDt drives blends, gameDt the noise.
    void UpdateRig(float realDt, float gameDt);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<VirtualCamera> _live;
    glm::vec3 _fromPosition{0.0f};
    glm::quat _fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _fromFov = 60.0f;
    float _blendLeft = 0.0f;
    float _blendTotal = 0.0f;
    float _noiseTime = 0.0f;
    bool _registered = false;
};

}  // namespace engine::render
