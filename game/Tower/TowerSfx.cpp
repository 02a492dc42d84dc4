#include "game/Tower/TowerSfx.h"

#include "engine/core/GameObject.h"
#include "game/Tower/MainTower.h"

void TowerSfx::Awake() {
    _mainTower = GetComponent<MainTower>();
    if (_mainTower != nullptr) {
        _handler = _mainTower->Died().Add([this](BaseTower&) {
            // The explosion plays once on the sound-effects channel where the sound service is wired in.
            ++_played;
        });
    }
}

void TowerSfx::OnDestroy() {
    if (_mainTower != nullptr && _mainTower->IsAlive()) {
        _mainTower->Died().Remove(_handler);
    }
}
