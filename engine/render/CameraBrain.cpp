/*
 * Chooses the live virtual camera on each update and writes its pose and field of view, blended
 * and shaken, to the real camera. Awake puts the brain into the render system's list and OnDestroy
 * takes it out. UpdateRig keeps a fixed order: choose, start a blend if the choice changed, mix,
 * add noise, then write the transform once.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"

namespace engine::render {
namespace {

// Smooth, deterministic wobble in [-1, 1] from a few incommensurate sines.
float Wobble(float t, float seed) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the sum within [-1, 1].
    return (std::sin(t * 1.0f + seed) * 0.5f + std::sin(t * 2.3f + seed * 1.7f) * 0.3f +
            std::sin(t * 4.1f + seed * 2.9f) * 0.2f);
}

}  // namespace

void CameraBrain::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void CameraBrain::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

void CameraBrain::UpdateRig(float realDt, float gameDt) {
    auto* system = gameObject().world().TryExtension<RenderSystem>();
    Camera* camera = GetComponent<Camera>();
    if (system == nullptr || camera == nullptr) {
        return;
    }
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : system->virtualCameras()) {
        if (!v->isActiveAndEnabled()) {
            continue;
        }
        // Equal priorities go to the greater activation stamp: with priority 10 twice and stamps 3
        // and 7, the one with 7 wins.
        if (best == nullptr || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationStamp() > best->activationStamp())) {
            best = v;
        }
    }
    if (best == nullptr) {
        _live.Reset();
        return;
    }
    engine::Transform& t = transform();
    if (best != _live.Get()) {
        // The blend starts from the transform as last written, so a switch in mid-blend goes on
        // from the mixed pose without a jump. With no live camera before, the view cuts.
        if (_live.Get() != nullptr && blendSeconds > 0.0f) {
            _fromPosition = t.position();
            _fromRotation = t.rotation();
            _fromFov = camera->fieldOfView();
            _blendTotal = _blendLeft = blendSeconds;
        } else {
            _blendLeft = 0.0f;
        }
        _live = best;
    }

    glm::vec3 position = best->DesiredPosition();
    glm::quat rotation = best->DesiredRotation();
    float fov = best->fieldOfView();
    if (_blendLeft > 0.0f) {
        _blendLeft = std::max(0.0f, _blendLeft - realDt);
        const float u = 1.0f - _blendLeft / _blendTotal;
        // Eases in and out: with blendSeconds 1 and 0.25 s passed, u is 0.25 and eased is 0.0625 *
        // 2.5, about 0.156.
        const float eased = u * u * (3.0f - 2.0f * u);
        position = glm::mix(_fromPosition, position, eased);
        rotation = glm::slerp(_fromRotation, rotation, eased);
        fov = _fromFov + (fov - _fromFov) * eased;
    }

    _noiseTime += gameDt * 10.0f * best->frequencyGain();
    const float gain = best->amplitudeGain();
    if (gain != 0.0f) {
        const glm::vec3 shake(Wobble(_noiseTime, 0.0f), Wobble(_noiseTime, 3.1f), 0.0f);
        // Turning the offset by the rotation shakes the camera along its own right and up axes, at
        // most 0.1 * gain on each.
        position += rotation * (shake * (0.1f * gain));
        rotation =
            rotation * glm::angleAxis(glm::radians(Wobble(_noiseTime, 5.3f) * gain), glm::vec3(0, 0, 1));
    }
    t.SetPositionAndRotation(position, rotation);
    camera->SetFieldOfView(fov);
}

}  // namespace engine::render
