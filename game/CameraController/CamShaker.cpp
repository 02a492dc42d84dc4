/*
 * Binds to a tower's damage event and answers a hit with one timed shake. The handler starts a
 * coroutine that raises the camera's gains, waits, clears them and waits again, while a flag turns
 * further hits away. Teardown drops the subscription, stills the camera and cancels the pending
 * wait.
 */
#include "game/CameraController/CamShaker.h"

#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/render/VirtualCamera.h"
#include "game/Players/PlayersContainer.h"
#include "game/Tower/MainTower.h"

namespace Velto {

void CamShaker::Init(PlayersContainer& playersContainer) {
    MainTower* tower = playersContainer.PlayerTower();
    if (tower == nullptr) {
        throw std::logic_error(
            "CamShaker::Init: the players container has no player tower yet (init it first)");
    }
    Init(*tower);
}

void CamShaker::Init(BaseTower& playerTower) {
    // The old binding goes first; otherwise the former tower's hits would still shake the camera
    // and its handler id would be lost.
    StopListening();
    _playerTower = &playerTower;
    // The handler holds a reference it can test, not a bare pointer, so a call after the shaker is
    // gone does nothing.
    engine::Ref<CamShaker> self(this);
    _damageHandler = playerTower.DamageTaked().Add([self](int) {
        if (CamShaker* shaker = self.Get()) {
            shaker->OnDamageTaked();
        }
    });
}

void CamShaker::OnDamageTaked() {
    if (_isCanShaked) {
        Shake().Forget();
    }
}

engine::async::Task<> CamShaker::Shake() {
    // Cleared before the first wait, so hits are ignored through both waits: 0.25 + 1 = 1.25 s
    // with the default values.
    _isCanShaked = false;
    ChangeShakeValue(_shakeValue);
    // The shaker's own source: the waits end with the shaker itself, not only with its object.
    const engine::async::CancellationToken token = _waits.Token();
    try {
        co_await engine::async::Delay(_timeToNormal, token);
        ChangeShakeValue(0.0f);
        co_await engine::async::Delay(_cooldown, token);
    } catch (const engine::async::OperationCanceledException&) {
        // Leaves the flag false, so a cancelled shaker starts no new shake.
        co_return;
    }
    _isCanShaked = true;
}

void CamShaker::ChangeShakeValue(float value) {
    if (engine::render::VirtualCamera* camera = _camera.Get()) {
        camera->SetAmplitudeGain(value);
        camera->SetFrequencyGain(value);
    }
}

void CamShaker::StopListening() {
    if (BaseTower* tower = _playerTower.Get(); tower != nullptr && _damageHandler != 0) {
        tower->DamageTaked().Remove(_damageHandler);
    }
    _damageHandler = 0;
    _playerTower.Reset();
}

void CamShaker::OnDestroy() {
    StopListening();
    // The flag is also false during the rest, when the gains are already 0 and this write changes
    // nothing.
    if (!_isCanShaked) {
        // A shake cut short leaves a live camera still.
        ChangeShakeValue(0.0f);
    }
    _waits.CancelNow();
}

}  // namespace Velto
