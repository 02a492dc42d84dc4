/*
 * Moves a pooled projectile in a straight line to a point fixed at launch and settles its damage
 * on arrival. Init arms it, Update advances it by speed times frame time, and Arrive delivers the
 * hit and gives it back. The _flying flag keeps Update idle outside a flight.
 */
#include "game/Unit/Component/Bullet.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Interfaces/IDamagable.h"
#include "game/Utils/ParticleController.h"

void Bullet::Init(const std::shared_ptr<IDamagable>& damagable, float damage,
                  std::function<void()> callback) {
    _damagable = damagable;
    _initPos = transform().position();
    const glm::vec3 aim = damagable != nullptr ? damagable->GetPosition(_initPos) : _initPos;
    // Only x and z come from the aim point: an aim of (3, 0.7, 8) becomes (3, 2, 8).
    _target = glm::vec3(aim.x, FlightHeight, aim.z);
    _callback = std::move(callback);
    _damage = damage;
    _flying = true;
    if (_flashEffect) {
        ParticleController& flash = PoolManager::GetPool(_flashEffect, _initPos);
        if (damagable != nullptr) {
            flash.transform().LookAt(damagable->GetPosition(_target));
        }
    }
    if (_outline != nullptr) {
        _outline->SetEnabled(true);
    }
    if (_trailRenderer != nullptr) {
        // A reused bullet would otherwise draw a streak from the end of its last flight.
        _trailRenderer->Clear();
    }
}

void Bullet::Update() {
    if (!_flying) {
        return;
    }
    const float step = _speed * gameObject().world().GetClock().deltaTime();
    const glm::vec3 position = transform().position();
    const glm::vec3 toTarget = _target - position;
    const float remaining = glm::length(toTarget);
    // Stops an overshoot: at speed 20 and a 0.1 s frame the step is 2, so with 1.5 left the bullet
    // lands on the target. It also keeps a remaining distance of 0 out of the division below.
    if (remaining <= step) {
        transform().SetPosition(_target);
    } else {
        transform().SetPosition(position + toTarget / remaining * step);
    }
    if (_viewModel != nullptr) {
        // Looking at a point of the bullet's own height turns the model sideways without tilting
        // it.
        _viewModel->LookAt(glm::vec3(_target.x, transform().position().y, _target.z));
    }
    if (glm::length(_target - transform().position()) < DistanceDestroy) {
        Arrive();
    }
}

void Bullet::Arrive() {
    _flying = false;
    // A damagable of a life that has ended is gone; a dead one ignores the hit itself.
    if (const std::shared_ptr<IDamagable> damagable = _damagable.lock()) {
        damagable->TakeDamage(_damage);
    }
    _damagable.reset();
    if (_callback) {
        // Moved out first, so the member is already empty while the callback runs.
        const std::function<void()> callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
    if (_hitEffect) {
        ParticleController& hit = PoolManager::GetPool(_hitEffect, transform().position());
        hit.transform().LookAt(_initPos);
    }
    if (_outline != nullptr) {
        _outline->SetEnabled(false);
    }
    // Last, because a bullet in the pool may be handed out again.
    PoolManager::SetPool(*this);
}
