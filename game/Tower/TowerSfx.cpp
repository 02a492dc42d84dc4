/*
 * Subscribes to the main tower's Died event in Awake, plays the explosion there, and unsubscribes
 * in OnDestroy while the tower still lives.
 */
#include "game/Tower/TowerSfx.h"

#include "engine/core/GameObject.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Tower/MainTower.h"

void TowerSfx::Awake() {
    _mainTower = GetComponent<MainTower>();
    if (_mainTower != nullptr) {
        _handler = _mainTower->Died().Add([this](BaseTower&) {
            if (SoundManager* sounds = SoundManager::Instance()) {
                sounds->PlayBattleSound(_explosion);
            }
            // Counts the fall even when there was no SoundManager to play it.
            ++_played;
        });
    }
}

void TowerSfx::OnDestroy() {
    if (_mainTower != nullptr && _mainTower->IsAlive()) {
        _mainTower->Died().Remove(_handler);
    }
}
