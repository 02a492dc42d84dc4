/*
 * Turns timed requests into writes on a virtual camera. Awake fetches that camera once, and the
 * other methods test the reference again before they use it. A shake writes its gain at once and
 * leaves a timer behind; a field of view change only stores its end points, length and curve.
 * Update then counts both timers down and writes what follows from them.
 */
#include "game/CameraController/CamBase/CamBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"

void CamBase::Awake() {
    _virtualCam = GetComponent<engine::render::VirtualCamera>();
    if (_virtualCam.Get() == nullptr) {
        throw std::logic_error("CamBase on '" + gameObject().name() +
                               "' needs a virtual camera on its object");
    }
}

glm::vec3 CamBase::Position() const {
    return transform().position();
}

void CamBase::SetPosition(const glm::vec3& value) {
    transform().SetPosition(value);
}

int CamBase::Priority() const {
    const engine::render::VirtualCamera* camera = _virtualCam.Get();
    return camera != nullptr ? camera->priority() : kHiddenPriority;
}

void CamBase::SetMain() {
    if (engine::render::VirtualCamera* camera = _virtualCam.Get()) {
        camera->SetPriority(kMainPriority);
    }
}

void CamBase::Hide() {
    if (engine::render::VirtualCamera* camera = _virtualCam.Get()) {
        camera->SetPriority(kHiddenPriority);
    }
}

void CamBase::SetFollow(engine::Transform* follow, engine::Transform* aim) {
    if (engine::render::VirtualCamera* camera = _virtualCam.Get()) {
        camera->SetFollow(follow);
        camera->SetLookAt(aim);
    }
}

void CamBase::ShakeCamera(float intensity, float duration) {
    if (engine::render::VirtualCamera* camera = _virtualCam.Get()) {
        camera->SetAmplitudeGain(intensity);
    }
    _shakerTimer = duration;
}

void CamBase::RescaleFov(float duration, float value, const engine::AnimationCurve* curve) {
    const engine::render::VirtualCamera* camera = _virtualCam.Get();
    // A change starts from the field of view of this moment unless one is running and the block
    // flag is set. From 60 with value 10 the target is 70; a blocked second call keeps 60 and 70
    // but takes its own duration and curve.
    if (!_blockDoubleRescaleFov || _rescaleFovTimer <= 0.0f) {
        _fovInitial = camera != nullptr ? camera->fieldOfView() : _fovInitial;
        _fovTarget = _fovInitial + value;
    }
    _rescaleTimerInitial = duration;
    _rescaleFovTimer = duration;
    _curveRescaleFov = curve != nullptr ? *curve : _rescaleFovCurveDefault;
}

void CamBase::Update() {
    engine::render::VirtualCamera* camera = _virtualCam.Get();
    if (camera == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_shakerTimer > 0.0f) {
        _shakerTimer -= dt;
        // Tested only while the timer runs, so the gain is cleared once, on the frame that reaches
        // zero.
        if (_shakerTimer <= 0.0f) {
            camera->SetAmplitudeGain(0.0f);
        }
    }
    if (_rescaleFovTimer > 0.0f) {
        _rescaleFovTimer -= dt;
        // Turns the time left into progress from 0 to 1: with 0.5 s left of 2 s it is (0.5 - 2) /
        // (0 - 2) = 0.75. The clamp makes the last frame, whose time left may fall below 0, land
        // on exactly 1.
        const float t =
            _rescaleTimerInitial == 0.0f
                ? 0.0f
                : std::clamp((_rescaleFovTimer - _rescaleTimerInitial) / (0.0f - _rescaleTimerInitial), 0.0f,
                             1.0f);
        // A curve that overshoots its range is cut here, so the view never passes the start or the
        // target.
        const float shaped = std::clamp(_curveRescaleFov.Evaluate(t), 0.0f, 1.0f);
        camera->SetFieldOfView(_fovInitial + shaped * (_fovTarget - _fovInitial));
    }
}
