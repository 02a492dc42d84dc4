#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::render {
class VirtualCamera;
}

class BaseTower;
class PlayersContainer;

namespace Velto {

// Shakes the battle camera when the player's tower is hit: both noise gains at _shakeValue for
// _timeToNormal seconds of game time, then 0, then a rest of _cooldown seconds in which hits shake nothing.
// Its waits end with the shaker, and it never writes to a camera or reads a tower that is gone.
class CamShaker final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::render::VirtualCamera> _camera;
    float _timeToNormal = 0.25f;
    float _shakeValue = 1.0f;
    float _cooldown = 1.0f;

    // Binds to the player's tower (once, from the entry point); a second call moves the binding.
    void Init(PlayersContainer& playersContainer);
    void Init(BaseTower& playerTower);
    void ChangeShakeValue(float value);
    bool IsCanShaked() const { return _isCanShaked; }

    void OnDestroy() override;

private:
    void OnDamageTaked();
    engine::async::Task<> Shake();
    void StopListening();

    engine::Ref<BaseTower> _playerTower;
    engine::EventHandlerId _damageHandler = 0;
    bool _isCanShaked = true;
    engine::async::CancellationTokenSource _waits;
};

}  // namespace Velto
