/*
 * Flies one arrow along a quadratic curve from its present position to a target that may move.
 * Setup stores the target and its position, then Move starts a tween that recomputes the curve's
 * end on each update and returns the arrow to the pool on completion. The arrow must already stand
 * at its starting point when Setup is called.
 */
#include "game/Vfx/ArrowRainMove.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"

namespace Velto {

void ArrowRainMove::Setup(engine::Transform& target) {
    _target = &target.gameObject();
    // Gives the flight a valid end even if the target is gone before the first update.
    _lastTarget = target.position();
    Move();
}

void ArrowRainMove::Move() {
    _move.Kill();
    engine::Random& random = engine::World::Current().GetRandom();
    const glm::vec3 first = transform().position();
    const float x = random.Range(-5.0f, 5.0f);
    const float y = random.Range(1.5f, 3.0f);
    // The curve's control point: 1 along z, up to 5 to either side and 3.5 to 5 above the start.
    // The random part spreads arrows that share a start and a target.
    const glm::vec3 second =
        first + glm::vec3(0.0f, 0.0f, 1.0f) + glm::vec3(0.0f, 2.0f, 0.0f) + glm::vec3(x, y, 0.0f);
    _move = engine::tween::ValueTo(
                0.0f, 1.0f, _timeSpeedMove,
                [this, first, second](float t) {
                    if (const engine::GameObject* target = _target.Get()) {
                        _lastTarget = target->transform().position();
                    }
                    const float u = 1.0f - t;
                    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. The arrow
                    // is pulled towards second without passing through it and ends exactly on
                    // _lastTarget.
                    transform().SetPosition(u * u * first + 2.0f * u * t * second + t * t * _lastTarget);
                    transform().LookAt(_lastTarget, glm::vec3(-1.0f, 0.0f, 0.0f));
                })
                .SetLink(gameObject())
                .OnComplete([this] { PoolManager::SetPool(*this); });
}

void ArrowRainMove::OnDisable() {
    _move.Kill();
}

void ArrowRainMove::OnDestroy() {
    _move.Kill();
}

}  // namespace Velto
