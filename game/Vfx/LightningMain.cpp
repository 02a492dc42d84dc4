/*
 * Drives a lightning bolt through a list of enemies as a loop of timed steps. Attack resets the
 * state and calls WalkOn, which aims at the next living enemy and starts a wait; the wait's
 * completion calls Strike, which calls WalkOn again or ends the effect through Remove. _next and
 * _strikes carry the progress between steps, and a single _wait tween is pending at a time.
 */
#include "game/Vfx/LightningMain.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LightningBoltRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Unit/Unit.h"
#include "game/Utils/ParticleController.h"

namespace Velto {

void LightningMain::Attack(Unit& player, const std::vector<Unit*>& enemies) {
    _wait.Kill();
    if (_lightningBoltScript != nullptr) {
        _lightningBoltScript->SetStartObject(&player.gameObject());
        // Clears the end left from an earlier use; WalkOn sets it once a living enemy is found.
        _lightningBoltScript->SetEndObject(nullptr);
    }
    // Held as references rather than the caller's raw pointers, because enemies may be destroyed
    // during the waits.
    _enemies.assign(enemies.begin(), enemies.end());
    _next = 0;
    _strikes = 0;
    WalkOn();
}

void LightningMain::WalkOn() {
    while (_next < _enemies.size()) {
        // The index moves on before any check, so a skipped enemy is not visited again and the
        // loop always ends.
        const engine::Ref<Unit> enemy = _enemies[_next++];
        Unit* unit = enemy.Get();
        // Dead (or gone) when the walk reaches it: skipped.
        if (unit == nullptr || !ITargetable::IsTargetAlive(unit)) {
            continue;
        }
        if (_lightningBoltScript != nullptr) {
            _lightningBoltScript->SetEndObject(&unit->gameObject());
        }
        // A tween with an empty update serves purely as a timer. The lambda holds its own copy of
        // the reference, independent of the list.
        _wait = engine::tween::ValueTo(0.0f, 1.0f, _cooldownAttacking, [](float) {})
                    .SetLink(gameObject())
                    .OnComplete([this, enemy] { Strike(enemy); });
        return;
    }
    // Also reached at once for an empty list or one with nobody alive: the effect ends without a
    // strike.
    Remove();
}

void LightningMain::Strike(const engine::Ref<Unit>& enemy) {
    ++_strikes;
    if (Unit* unit = enemy.Get()) {
        if (_explosionFX) {
            PoolManager::GetPool(_explosionFX, unit->transform().position());
        }
        if (const std::shared_ptr<IDamagable> damagable = unit->Damagable()) {
            damagable->TakeDamage(StrikeDamage);
        }
    }
    // The comparison is strict: with _maxTargets at 2, strikes 1 and 2 walk on and strike 3 ends
    // the effect.
    if (_strikes > _maxTargets) {
        Remove();
        return;
    }
    WalkOn();
}

void LightningMain::Remove() {
    _wait.Kill();
    _enemies.clear();
    PoolManager::SetPool(*this);
}

void LightningMain::OnDisable() {
    _wait.Kill();
}

void LightningMain::OnDestroy() {
    _wait.Kill();
}

}  // namespace Velto
