#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace engine::render {
class TrailRenderer;
}

class IDamagable;
class ParticleController;

// A pooled projectile. Init fixes the end of its flight (the target's aim point at height 2) at launch; it
// then flies straight there by itself and, on arrival, damages the damagable it was given (nothing when that
// one is dead or belongs to a life that has ended), calls its callback and goes back to the pool.
class Bullet final : public engine::Component {
public:
    static constexpr float FlightHeight = 2.0f;
    static constexpr float DistanceDestroy = 0.5f;

    Bullet() = default;

    void Init(const std::shared_ptr<IDamagable>& damagable, float damage, std::function<void()> callback);

    const glm::vec3& TargetPoint() const { return _target; }
    float Speed() const { return _speed; }
    bool IsFlying() const { return _flying; }

    void Update() override;

private:
    friend class BulletTemplateBuilder;

    void Arrive();

    // Authored.
    engine::Transform* _viewModel = nullptr;
    float _speed = 20.0f;
    engine::TemplateRef<ParticleController> _hitEffect;
    engine::TemplateRef<ParticleController> _flashEffect;
    engine::Component* _outline = nullptr;  // switched on at launch and off at the hit
    engine::render::TrailRenderer* _trailRenderer = nullptr;

    // A weak hold: the handler of a life that has ended is gone, so a late bullet damages nothing.
    std::weak_ptr<IDamagable> _damagable;
    glm::vec3 _target{0.0f};
    float _damage = 0.0f;
    glm::vec3 _initPos{0.0f};
    std::function<void()> _callback;
    bool _flying = false;
};
