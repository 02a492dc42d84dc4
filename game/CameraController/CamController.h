#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/Args.h"
#include "game/CameraController/CamBase/CamBase.h"
#include "game/CameraController/IWatcher.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}

// The game scene's cameras, as the scene's container registers them (in this order).
using CamBases = std::vector<engine::Ref<CamBase>>;

// Switches the scene's cameras: the battle camera when a round starts, the lobby camera when a restart is
// asked for. Registered under IWatcher only and built when the scene's container is, so it hears the bus from
// the start; disposal ends that. A camera that has been destroyed is skipped.
class CamController final : public IWatcher {
public:
    using Inject = engine::di::Args<CamBases*, Velto::GlobalGameEventBus*>;

    CamController(CamBases* cameras, Velto::GlobalGameEventBus* eventBus);
    CamController(const CamController&) = delete;
    CamController& operator=(const CamController&) = delete;

    void Shake(float intensity, float duration) override;
    void Rescale(float duration, float value, const engine::AnimationCurve* curve = nullptr) override;
    void Dispose();

    // The last camera made main; none before the first switch or once it is gone.
    CamBase* ActiveCam() const { return _activeCam.Get(); }

protected:
    void SetFollowOf(Kind kind, engine::Transform* follow, engine::Transform* aim) override;
    void SetMainOf(Kind kind) override;

private:
    void OnRoundRequestRestart(Velto::GameEvent e, const std::any& payload);
    void OnRoundStarted(Velto::GameEvent e, const std::any& payload);

    CamBases _camBases;
    engine::Ref<CamBase> _activeCam;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
};
