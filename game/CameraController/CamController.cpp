/*
 * Keeps its own copy of the camera list and routes round events, switches and effects to its
 * entries. A round event ends in SetMain, which hands SetMainOf a type test; that sets the
 * priorities and remembers the match, and Shake and Rescale go to the camera remembered. The
 * constructor gives the bus a raw pointer to this object, which Dispose takes back.
 */
#include "game/CameraController/CamController.h"

#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/LobbyCam.h"
#include "game/Utils/GlobalGameEventBus.h"

// A null list counts as an empty one, and without a bus only direct calls switch cameras.
CamController::CamController(CamBases* cameras, Velto::GlobalGameEventBus* eventBus)
    : _camBases(cameras != nullptr ? *cameras : CamBases{}), _eventBus(eventBus) {
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this,
                               &CamController::OnRoundRequestRestart);
        _eventBus->SubscribeTo(Velto::GameEvent::RoundStarted, this, &CamController::OnRoundStarted);
    }
}

void CamController::Dispose() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this,
                                   &CamController::OnRoundRequestRestart);
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundStarted, this, &CamController::OnRoundStarted);
        // Cleared so that a second call does nothing.
        _eventBus = nullptr;
    }
}

void CamController::SetMainOf(Kind kind) {
    for (const engine::Ref<CamBase>& ref : _camBases) {
        CamBase* camera = ref.Get();
        if (camera == nullptr) {
            continue;
        }
        // With lobby, battle and chest cameras, asking for the battle kind gives priorities 0, 1
        // and 0. If nothing matches, all are hidden and the remembered camera stays as it was.
        if (kind(*camera)) {
            _activeCam = camera;
            camera->SetMain();
        } else {
            camera->Hide();
        }
    }
}

void CamController::SetFollowOf(Kind kind, engine::Transform* follow, engine::Transform* aim) {
    for (const engine::Ref<CamBase>& ref : _camBases) {
        if (CamBase* camera = ref.Get(); camera != nullptr && kind(*camera)) {
            camera->SetFollow(follow, aim);
        }
    }
}

void CamController::Shake(float intensity, float duration) {
    // The effect belongs to the camera active at the call; a later switch does not carry it over.
    if (CamBase* camera = _activeCam.Get()) {
        camera->ShakeCamera(intensity, duration);
    }
}

void CamController::Rescale(float duration, float value, const engine::AnimationCurve* curve) {
    if (CamBase* camera = _activeCam.Get()) {
        camera->RescaleFov(duration, value, curve);
    }
}

void CamController::OnRoundRequestRestart(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    SetMain<LobbyCam>();
}

void CamController::OnRoundStarted(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    SetMain<BattleCam>();
}
