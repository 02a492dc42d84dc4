/*
 * Runs a die holder's turn: the timer ends, the cube draws a face and jumps, the player spawns the
 * drawn units, and the timer starts again. The steps are chained by timer and cube events, which
 * Init subscribes to. Init or SetCooldown creates the timer, so one of them must come before
 * Activate, Restart and the other timer calls. A holder enters the board through
 * PlayRequestAnimation and leaves through PlayHideAnimation, whose end closes it and returns it to
 * the pool.
 */
#include "game/ResultOwnerSystem/ResultOwner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/Players/Player.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"
#include "game/ResultOwnerSystem/Timer.h"

namespace ResultOwnerSystem {

ResultOwner::ResultOwner() = default;

ResultOwner::~ResultOwner() = default;

void ResultOwner::Init(Player* player, Velto::DiceConfigsController* diceConfigsController,
                       Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::PlayerSave* playerSave,
                       bool isDebug) {
    _player = player;
    _playerSave = playerSave;
    _isDebug = isDebug;
    _config = GetComponent<Velto::Runeclash::ResultOwnerConfig>();
    // A timer made by SetCooldown or an earlier Init is kept.
    if (!_timer) {
        _timer = std::make_unique<Timer>(_cooldown);
    }
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->Init(*_timer);
    }
    // The config is set up before its die id is passed to the cube; without a config the cube gets
    // id 0.
    if (_config != nullptr) {
        _config->Init(diceConfigsController, eventBus, playerSave);
    }
    if (_cube != nullptr) {
        _cube->Init(diceConfigsController, eventBus, playerSave, _config != nullptr ? _config->DiceId() : 0);
    }
    // Old handlers go first; a second Init would otherwise leave two of each, and one throw would
    // spawn its units twice.
    Unsubscribe();
    _timeEndedHandler = _timer->TimeEnded().Add([this] { OnTimeEnded(); });
    if (_cube != nullptr) {
        _jumpHandler = _cube->JumpAnimationEnded().Add([this] { OnJumpAnimationEnded(); });
        _startMoveHandler = _cube->StartMoveAnimationEnded().Add([this] { StartTimer(); });
        _hideHandler = _cube->HideAnimationEnded().Add([this] { Close(); });
        _requestHandler = _cube->RequestAnimationEnded().Add([this] { OnRequestAnimationEnded(); });
    }
}

void ResultOwner::SetCooldown(float cooldown) {
    // Kept here as well as in the timer, because Restart sets the timer from this value before
    // each turn.
    _cooldown = cooldown;
    if (!_timer) {
        _timer = std::make_unique<Timer>(cooldown);
    }
    _timer->SetCooldown(cooldown);
}

void ResultOwner::Activate() {
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->Show(kIndicatorFade);
    }
    _timer->Activate();
    if (_cube != nullptr) {
        _cube->PlayIdleAnimation();
    }
}

void ResultOwner::Deactivate() {
    _timer->Deactivate();
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->Hide(kIndicatorFade);
    }
}

void ResultOwner::Restart() {
    _timer->SetCooldown(_cooldown);
    _timer->Restart();
}

// Does nothing for a closed holder, one without a cube, or a die that is off the ground.
void ResultOwner::StartTimer() {
    if (_opened && _cube != nullptr && _cube->IsGrounded()) {
        _timer->StartTimer();
    }
}

void ResultOwner::StopTimer() {
    _timer->StopTimer();
}

// The spot is released before the holder goes back to the pool, so a pooled holder keeps no claim
// on the board.
void ResultOwner::Close() {
    ReleaseSpot();
    _opened = false;
    PoolManager::SetPool(*this);
}

// StopHideAnimation raises no HideAnimationEnded, so Close runs from here alone and not a second
// time through the handler.
void ResultOwner::CloseNow() {
    if (_cube != nullptr) {
        _cube->StopHideAnimation();
    }
    Close();
}

void ResultOwner::ReleaseSpot() {
    // The spot may have been freed by a restart and taken by another die while this one slid off.
    if (_spot != nullptr && _spot->ResultOwner() == this) {
        _spot->IsFree = true;
        _spot->SetOwner(nullptr);
    }
    _spot = nullptr;
}

void ResultOwner::EnabledIndicatorViewerEffect(bool enabled) {
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->EnabledEffect(enabled);
    }
}

void ResultOwner::PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot) {
    // The spot it slid off may be the one it has just been given again.
    if (_spot != &spot) {
        ReleaseSpot();
    }
    // When it is the same spot, only the pointer is dropped; releasing it would mark as free the
    // place this die is about to land on.
    _spot = nullptr;
    if (_cube != nullptr) {
        _cube->PlayRequestAnimation(spot);
    }
}

void ResultOwner::PlayHideAnimation(Velto::Runeclash::DiceBoardSpot& spot) {
    // Remembered during the slide so that Close can free the spot at its end.
    _spot = &spot;
    if (_cube != nullptr) {
        _cube->PlayHideAnimation(spot.OffscreenLowSpot->position());
    }
}

void ResultOwner::Upgrade() {
    // Keeps a throw from coming up during the effect; StartMoveAnimationEnded starts the timer
    // again through StartTimer.
    StopTimer();
    if (_cube != nullptr) {
        _cube->Upgrade();
    }
}

// The ratios are applied to a copy, so they do not pile up in the face's own statistics: damage 10
// at ratio 1.5 gives 15 on every throw.
Velto::Runeclash::Data::UnitStats ResultOwner::SpawnStats(const ResultProperties& properties) const {
    Velto::Runeclash::Data::UnitStats stats = properties.Stats();
    stats.MoveSpeed *= _ratioSpeed;
    stats.AttackSpeed *= _ratioSpeedAttack;
    stats.Health *= _ratioHealth;
    stats.Damage *= _ratioDamage;
    return stats;
}

glm::vec3 ResultOwner::TrailPosition() const {
    return transform().position();
}

void ResultOwner::OnTimeEnded() {
    if (_cube == nullptr) {
        return;
    }
    // Drawn before the jump, because the jump turns the model to the current face. The result
    // waits in _properties until the landing spawns it.
    _properties = _cube->GetRandomResult();
    if (_cube->CurrentBorder() == nullptr) {
        // No face has ever come up and this draw names none: the turn is skipped.
        Restart();
        StartTimer();
        return;
    }
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->Hide(kIndicatorThrowFade);
    }
    _cube->PlayJumpAnimation();
}

void ResultOwner::OnJumpAnimationEnded() {
    // A result without units is still handed to the player; only a null one is skipped.
    if (_properties && _player != nullptr) {
        _player->SpawnUnit(*_properties, *this, SpawnStats(*_properties));
    }
    Restart();
    if (_indicatorViewer != nullptr) {
        _indicatorViewer->Show(kIndicatorThrowFade);
    }
    StartTimer();
}

// The timer is started directly, without the checks in StartTimer, and is already running when
// listeners are told.
void ResultOwner::OnRequestAnimationEnded() {
    Restart();
    _timer->StartTimer();
    _requested.Invoke(*this);
}

void ResultOwner::Unsubscribe() {
    if (_timer) {
        _timer->TimeEnded().Remove(_timeEndedHandler);
    }
    if (_cube != nullptr) {
        _cube->JumpAnimationEnded().Remove(_jumpHandler);
        _cube->StartMoveAnimationEnded().Remove(_startMoveHandler);
        _cube->HideAnimationEnded().Remove(_hideHandler);
        _cube->RequestAnimationEnded().Remove(_requestHandler);
    }
}

// Back to neutral, so that boosts from one use do not carry over into the next.
void ResultOwner::OnDisable() {
    _ratioDamage = 1.0f;
    _ratioSpeed = 1.0f;
    _ratioSpeedAttack = 1.0f;
    _ratioHealth = 1.0f;
}

void ResultOwner::OnDestroy() {
    // The TimeEnded handler captures this holder, so the timer is cancelled before the holder
    // goes.
    if (_timer) {
        _timer->Cancel();
    }
    // The die on the same object goes with the holder; its events need no unsubscription.
}

}  // namespace ResultOwnerSystem
