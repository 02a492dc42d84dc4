#include "game/Tower/TowerSfx.h"

#include "engine/core/GameObject.h"
#include "game/Sounds/BattleSoundPlayer.h"
#include "game/Tower/MainTower.h"

void TowerSfx::Awake() {
    _mainTower = GetComponent<MainTower>();
    if (_mainTower != nullptr) {
        _handler = _mainTower->Died().Add([this](BaseTower&) {
            Velto::Runeclash::Sounds::BattleSoundPlayer::Play(_explosion);
            ++_played;
        });
    }
}

void TowerSfx::OnDestroy() {
    if (_mainTower != nullptr && _mainTower->IsAlive()) {
        _mainTower->Died().Remove(_handler);
    }
}
