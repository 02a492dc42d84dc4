/*
 * Sends a coloured trail from its current position to a target and reports its arrival. Animate
 * prepares the trail's look, starts the jump, and on completion runs the callback and then a short
 * second tween that ends in the pool. The object must be at the start position before Animate is
 * called, because the jump begins where it stands.
 */
#include "game/Vfx/SpawnTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Gradient.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Vfx/ISpawnTrailOwner.h"

void SpawnTrail::Animate(const ISpawnTrailOwner& owner, const glm::vec3& targetPosition,
                         std::function<void()> callback) {
    if (_trail != nullptr) {
        // Trail points live as long as the flight, so the tail can still reach back to the start
        // on arrival. Clear drops points from an earlier use, which would otherwise be drawn along
        // with the new path.
        _trail->time = _duration;
        _trail->Clear();
    }
    CreateGradient(owner.TrailColor(), _trail);
    // Both stages are stopped: a leftover fade would return the object to the pool in the middle
    // of the new flight.
    _tween.Kill();
    _fade.Kill();
    _tween =
        engine::tween::JumpTo(transform(), targetPosition + _offsetUnit, _jumpPower, _jumpCount, _duration)
            .SetEase(engine::tween::Ease::Linear)
            .OnComplete([this, callback = std::move(callback)] {
                // Runs before the linger, so the caller does not wait out _delayFadeTrail. An
                // empty callback is allowed.
                if (callback) {
                    callback();
                }
                // The trail lingers a moment, then goes back to the pool.
                _fade = engine::tween::ValueTo(0.0f, 1.0f, _delayFadeTrail, [](float) {})
                            .SetLink(gameObject())
                            .OnComplete([this] { PoolManager::SetPool(*this); });
            });
}

void SpawnTrail::CreateGradient(const engine::render::Color& color, engine::render::TrailRenderer* trail) {
    if (trail == nullptr) {
        return;
    }
    // The colour throughout; transparent at both ends, 0.75 opaque along the middle.
    const glm::vec3 opaque(color.r, color.g, color.b);
    trail->SetColorGradient(
        engine::Gradient({{opaque, 0.0f}, {opaque, 1.0f}},
                         {{0.0f, 0.0f}, {_alphaForPath, 0.1f}, {_alphaForPath, 0.9f}, {0.0f, 1.0f}}));
    // The block is read first and then written back, so its other properties are kept when the
    // colour changes.
    engine::render::MaterialPropertyBlock block;
    trail->GetPropertyBlock(block);
    block.SetColor(engine::render::TrailRenderer::kBaseColorName, color);
    trail->SetPropertyBlock(block);
}

void SpawnTrail::OnDisable() {
    // Neither stage may complete once the object is hidden, or it could be handed to the pool
    // again.
    _tween.Kill();
    _fade.Kill();
}
