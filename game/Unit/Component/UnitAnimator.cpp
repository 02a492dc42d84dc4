/*
 * Drives a unit's look through animator parameters and through scale tweens that grow it in and
 * shrink it away. Awake records the authored scale, OnEnable hides the unit at scale zero, Init
 * binds the data of one life and Spawn grows it back. Attack keeps its callback for the animation
 * event, while Spawn and Die give theirs to the tween. One tween and one health subscription are
 * held at a time, and the old one is released before a new one is made.
 */
#include "game/Unit/Component/UnitAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/ParticleController.h"
#include "game/Visual/DamageViewer.h"

void UnitAnimator::Awake() {
    // Must be read before OnEnable zeroes the scale, or Spawn would grow the unit to nothing.
    _defaultScale = transform().localScale();
    _animator = GetComponent<engine::anim::Animator>();
    if (_animator != nullptr) {
        _animator->SetEventHandler(AttackEvent, [this] { AttackAnimationEnded(); });
    }
}

void UnitAnimator::OnEnable() {
    // Taken from the pool: the unit appears from nothing.
    transform().SetLocalScale(glm::vec3(0.0f));
}

void UnitAnimator::Init(std::shared_ptr<UnitProperties> properties,
                        engine::TemplateRef<ParticleController> dieEffect,
                        engine::TemplateRef<ParticleController> spawnEffect,
                        std::shared_ptr<IHealth> unitHealth, DamageViewer* damageViewer) {
    // Has to run while _unitHealth is still the old object, since the handler id belongs to that
    // object's event.
    StopListeningHealth();
    _properties = std::move(properties);
    _dieEffect = std::move(dieEffect);
    _spawnEffect = std::move(spawnEffect);
    _unitHealth = std::move(unitHealth);
    _damageViewer = damageViewer;
    if (_unitHealth) {
        // With HealthBase this event comes only for damage survived, so a killing blow causes no
        // blink.
        _healthHandler = _unitHealth->OnChangeHealth().Add([this](float) {
            if (_damageViewer != nullptr) {
                _damageViewer->Blink();
            }
        });
    }
    if (_animator == nullptr) {
        _animator = GetComponent<engine::anim::Animator>();
    }
}

void UnitAnimator::Spawn(std::function<void()> callback) {
    if (_spawnEffect) {
        PoolManager::GetPool(_spawnEffect, transform().position());
    }
    // A shrink left over from Die would otherwise work against the growth on the same scale.
    KillTween();
    // Only the parameters depend on the animator; without one the unit still grows and the
    // callback is still handed to the tween.
    if (_animator != nullptr && _properties) {
        _animator->SetFloat(ParamMoveSpeed, _properties->MoveSpeed);
        _animator->SetFloat(ParamSpeedAttack, _properties->AttackSpeed);
    }
    _tween = engine::tween::ScaleTo(transform(), _defaultScale, ScaleDuration)
                 .SetEase(engine::tween::Ease::OutBack)
                 .OnComplete(std::move(callback));
}

void UnitAnimator::SetAttackSpeedAnimation(float attackSpeed) {
    if (_animator != nullptr) {
        _animator->SetFloat(ParamSpeedAttack, attackSpeed);
    }
}

void UnitAnimator::Idle() {
    if (_animator != nullptr) {
        _animator->SetBool(ParamMove, false);
        _animator->SetBool(ParamAttack, false);
    }
}

void UnitAnimator::Move() {
    if (_animator != nullptr) {
        _animator->SetBool(ParamMove, true);
        _animator->SetBool(ParamAttack, false);
        _animator->SetFloat(ParamRandomFrame, gameObject().world().GetRandom().Value());
    }
}

// The callback is stored, not run, and stays until the next Attack, so it runs again each time the
// animation event fires. Idle and Move do not clear it.
void UnitAnimator::Attack(std::function<void()> callback) {
    _callback = std::move(callback);
    if (_animator != nullptr) {
        _animator->SetBool(ParamAttack, true);
        _animator->SetBool(ParamMove, false);
    }
}

void UnitAnimator::AttackAnimationEnded() {
    if (_callback) {
        // Copied: the blow may start a new attack, which replaces the stored callback.
        const std::function<void()> callback = _callback;
        callback();
    }
}

void UnitAnimator::Die(std::function<void()> callback) {
    if (_animator != nullptr) {
        _animator->SetTrigger(ParamDie);
    }
    if (_dieEffect) {
        PoolManager::GetPool(_dieEffect, transform().position());
    }
    KillTween();
    // The callback waits for the delay and the shrink, so the unit's object is still needed after
    // Die returns.
    _tween = engine::tween::ScaleTo(transform(), glm::vec3(0.0f), ScaleDuration)
                 .SetEase(engine::tween::Ease::InBack)
                 .SetDelay(DieShrinkDelay)
                 .OnComplete(std::move(callback));
}

void UnitAnimator::Win() {
    if (_animator != nullptr) {
        _animator->SetFloat(ParamRandomFrame, gameObject().world().GetRandom().Value());
        _animator->SetTrigger(ParamWin);
    }
}

void UnitAnimator::KillTween() {
    _tween.Kill();
    _tween = {};
}

void UnitAnimator::StopListeningHealth() {
    // An id of 0 stands for no subscription, which makes a repeated call harmless.
    if (_unitHealth && _healthHandler != 0) {
        _unitHealth->OnChangeHealth().Remove(_healthHandler);
    }
    _healthHandler = 0;
}

// The health handler captures this object and the tween works on its transform, so neither may
// outlive it.
void UnitAnimator::OnDestroy() {
    StopListeningHealth();
    KillTween();
}
