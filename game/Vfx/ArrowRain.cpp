/*
 * Runs the arrow volley in one chain: Init starts a rising tween, whose completion shows the
 * burst, launches the arrows and returns the object to the pool. The arrows are pooled objects of
 * their own and fly on after this one is gone.
 */
#include "game/Vfx/ArrowRain.h"

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Unit.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/ArrowRainMove.h"

namespace Velto {

void ArrowRain::Init(Unit& unit) {
    _unit = &unit;
    // A pooled object may be started again, so an earlier rise must not complete alongside the new
    // one.
    _rise.Kill();
    _rise = engine::tween::MoveTo(transform(), transform().position() + glm::vec3(0.0f, 15.0f, 0.0f), 0.5f)
                .SetLink(gameObject())
                .OnComplete([this] {
                    Burst();
                    Explosion();
                    // Last, because the burst and the arrows take their start from this object's
                    // position.
                    PoolManager::SetPool(*this);
                });
}

void ArrowRain::Explosion() {
    Burst();
    Unit* unit = _unit.Get();
    // The unit can be destroyed during the rise; the reference then reads as null and no arrows
    // are taken.
    if (unit == nullptr || !_arrowRainMove) {
        return;  // nothing left to aim at
    }
    for (int i = 0; i < _countArrow; ++i) {
        ArrowRainMove& arrow = PoolManager::GetPool(_arrowRainMove, transform().position());
        arrow.Setup(unit->transform());
    }
}

void ArrowRain::Burst() {
    if (_explosionFX) {
        PoolManager::GetPool(_explosionFX, transform().position());
    }
}

void ArrowRain::OnDisable() {
    // Keeps the rise from completing, and so from launching arrows, once the object is hidden.
    _rise.Kill();
}

void ArrowRain::OnDestroy() {
    _rise.Kill();
}

}  // namespace Velto
