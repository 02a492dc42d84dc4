#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Tween.h"

namespace engine::anim {
class Animator;
}

class DamageViewer;
class IHealth;
class ParticleController;
class UnitProperties;

// Plays a unit's appearance, animations, death and win through the object's animator, and forwards the attack
// animation's blow event ("AttackAnimationEnded") to the current attack callback. Scale animations run in
// game time; a new spawn or a death kills the running one, dropping its pending end call.
class UnitAnimator final : public engine::Component {
public:
    static constexpr float ScaleDuration = 0.5f;
    static constexpr float DieShrinkDelay = 2.0f;
    static constexpr const char* ParamMove = "Move";
    static constexpr const char* ParamAttack = "Attack";
    static constexpr const char* ParamDie = "Die";
    static constexpr const char* ParamWin = "Win";
    static constexpr const char* ParamSpeedAttack = "SpeedAttack";
    static constexpr const char* ParamMoveSpeed = "MoveSpeed";
    static constexpr const char* ParamRandomFrame = "RandomFrame";
    static constexpr const char* AttackEvent = "AttackAnimationEnded";

    UnitAnimator() = default;

    void Init(std::shared_ptr<UnitProperties> properties, engine::TemplateRef<ParticleController> dieEffect,
              engine::TemplateRef<ParticleController> spawnEffect, std::shared_ptr<IHealth> unitHealth,
              DamageViewer* damageViewer);
    // Spawn effect, speed parameters, and a 0.5 s out-back scale-in from nothing; callback at its end.
    void Spawn(std::function<void()> callback);
    void SetAttackSpeedAnimation(float attackSpeed);
    void Idle();
    void Move();
    void Attack(std::function<void()> callback);
    // Die trigger and effect; after 2 s a 0.5 s in-back shrink, callback at its end.
    void Die(std::function<void()> callback);
    void Win();
    // The attack animation's event: the current attack callback, when there is one.
    void AttackAnimationEnded();
    // Ends the running scale animation without its end call.
    void KillTween();

    engine::anim::Animator* GetAnimator() const { return _animator; }
    const glm::vec3& DefaultScale() const { return _defaultScale; }
    bool IsTweening() const { return _tween.IsActive(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StopListeningHealth();

    std::shared_ptr<UnitProperties> _properties;
    engine::anim::Animator* _animator = nullptr;
    std::function<void()> _callback;
    engine::tween::Tween _tween;
    engine::TemplateRef<ParticleController> _dieEffect;
    engine::TemplateRef<ParticleController> _spawnEffect;
    std::shared_ptr<IHealth> _unitHealth;
    engine::EventHandlerId _healthHandler = 0;
    DamageViewer* _damageViewer = nullptr;
    glm::vec3 _defaultScale{1.0f};
};
