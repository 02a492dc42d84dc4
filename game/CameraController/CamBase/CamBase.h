#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}
namespace engine::render {
class VirtualCamera;
}

// One of the game scene's cameras: a virtual camera of the rig that becomes the shown one with priority 1
// (SetMain) and gives way with 0 (Hide). It can shake (the noise stage's amplitude gain, back to 0 when the
// time is up) and change its field of view along a curve; both run in game time, so they stand still while
// the game is paused. Needs a virtual camera on its object (std::logic_error when it wakes without one); once
// that camera is gone nothing is written to it.
class CamBase : public engine::Component {
public:
    static constexpr int kMainPriority = 1;
    static constexpr int kHiddenPriority = 0;

    // Authored: the curve of a change that names none (0 to 1 over 0 to 1 unless set), and whether a new
    // change while one runs keeps the running one's start and target.
    engine::AnimationCurve _rescaleFovCurveDefault = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _blockDoubleRescaleFov = true;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    void SetMain();
    void Hide();
    // The virtual camera's follow and look-at targets.
    void SetFollow(engine::Transform* follow, engine::Transform* aim);
    void ShakeCamera(float intensity, float duration);
    // Towards the current field of view + value over duration seconds of game time; curve none: the default.
    void RescaleFov(float duration, float value, const engine::AnimationCurve* curve = nullptr);

    engine::render::VirtualCamera* VirtualCam() const { return _virtualCam.Get(); }
    int Priority() const;
    float ShakerTimer() const { return _shakerTimer; }
    float RescaleFovTimer() const { return _rescaleFovTimer; }
    float FovTarget() const { return _fovTarget; }

    void Awake() override;
    void Update() override;

protected:
    CamBase() = default;

private:
    engine::Ref<engine::render::VirtualCamera> _virtualCam;
    engine::AnimationCurve _curveRescaleFov;
    float _rescaleTimerInitial = 0.0f;
    float _fovInitial = 0.0f;
    float _fovTarget = 0.0f;
    float _shakerTimer = 0.0f;
    float _rescaleFovTimer = 0.0f;
};
