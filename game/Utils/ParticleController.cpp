/*
 * Ties a particle system's life to the pool: enabling the object restarts the effect, and the
 * system's stopped event sends the object back. Awake must find the system and add the handler
 * before the other steps have anything to act on. Three flags decide whether a stop counts as the
 * natural end of the effect.
 */
#include "game/Utils/ParticleController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/Pool/PoolManager.h"

void ParticleController::Awake() {
    _particleSystem = GetComponent<engine::render::ParticleSystem>();
    if (_particleSystem != nullptr) {
        _particleSystem->playOnAwake = false;
        _stoppedHandler =
            _particleSystem->stopped().Add([this](engine::render::ParticleSystem&) { OnStopped(); });
    }
}

void ParticleController::OnEnable() {
    // A new use begins, so the next natural stop may return the object again.
    _returning = false;
    if (_particleSystem != nullptr) {
        // Shown again, it plays from its start: a system hidden mid-play would otherwise resume.
        _restarting = true;
        // The stopped event can fire inside this call; _restarting makes OnStopped ignore it,
        // otherwise the effect would go back to the pool while being shown.
        _particleSystem->Stop(true, true);
        _restarting = false;
        _particleSystem->Play();
    }
}

void ParticleController::SetHeld(bool held) {
    _held = held;
    if (held && _particleSystem != nullptr) {
        _particleSystem->loop = true;
    }
}

void ParticleController::OnStopped() {
    if (_held || _restarting || _returning || !IsAlive() || !gameObject().activeInHierarchy()) {
        return;
    }
    // Set before the hand-over, so a further stop raised during it cannot return the object twice.
    _returning = true;
    PoolManager::SetPool(gameObject());
}

void ParticleController::OnDestroy() {
    if (_particleSystem != nullptr && _particleSystem->IsAlive()) {
        _particleSystem->stopped().Remove(_stoppedHandler);
    }
}
