/*
 * Moves a die by building one tween sequence at a time and raises an event when a throw, drop or
 * slide runs to its end. The drop and the slide move the die's own transform, while the pulse,
 * jump, turn and bounce work on the model. The slide sets _isHiden, which turns pulse and throw
 * requests away until a drop or SetDefaultPos clears it. Sequence callbacks check the shared
 * _alive flag before they touch the animator.
 */
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "game/HapticManager/HapticManager.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utils/ParticleController.h"

namespace ResultOwnerSystem {

namespace tw = engine::tween;

// The model's scale is read once, here, and is the base of every pulse and bounce, so the model
// must stand at its rest scale by now.
CubeAnimator::CubeAnimator(Cube& cube, engine::Transform& model)
    : _cube(cube), _cubeAsset(cube.GetCubeAsset()), _model(model), _defaultScale(model.localScale()) {}

// The flag goes down before the kill. The callbacks hold their own share of it, so they can still
// read it after the animator has gone.
CubeAnimator::~CubeAnimator() {
    *_alive = false;
    _sequence.Kill();
}

void CubeAnimator::NewSequence() {
    _sequence.Kill();
    _sequence = tw::CreateSequence();
    _sequence.SetLink(_cube.gameObject());
}

void CubeAnimator::Kill() {
    _sequence.Kill();
}

void CubeAnimator::PlayIdleAnimation() {
    if (_isHiden) {
        return;
    }
    // The running animation may be cut in mid-pulse or mid-bounce; without this reset the new
    // pulse would swing from a stray size.
    _model.SetLocalScale(_defaultScale);
    // The pulse is only seen: with the render system off the die rests at its scale instead of stepping
    // an endless tween each frame (the running animation still ends here, as it would for the pulse).
    const auto* render = _cube.gameObject().world().TryExtension<engine::render::RenderSystem>();
    if (render != nullptr && !render->enabled()) {
        _sequence.Kill();
        return;
    }
    NewSequence();
    // With a default scale of 1 and IdleScale 0.05 the model swings between 1 and 1.05; at 0.5 s
    // each way a full pulse takes 1 s.
    _sequence.Append(tw::ScaleTo(_model, _defaultScale + _cubeAsset.IdleScale, _cubeAsset.IdleDuration));
    _sequence.SetLoops(-1, tw::LoopType::Yoyo);
}

void CubeAnimator::PlayJumpAnimation() {
    if (_isHiden) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBattleSound(_cubeAsset.FlipCube);
    }
    NewSequence();
    // The target is read once, so the face must be drawn before this call. With no current face
    // the model turns to zero angles.
    const glm::vec3 target =
        _cube.CurrentBorder() != nullptr ? _cube.CurrentBorder()->TargetRotate() : glm::vec3(0.0f);
    _sequence.Append(
        tw::LocalJumpTo(_model, glm::vec3(0.0f), _cubeAsset.MoveOffsetY, 1, _cubeAsset.DurationMoveYUp)
            .SetEase(tw::Ease::Linear));
    _sequence.Join(tw::LocalRotateTo(_model, target, _cubeAsset.DurationRotate, tw::RotateMode::Beyond360)
                       .SetEase(tw::Ease::Linear));
    std::shared_ptr<bool> alive = _alive;
    _sequence.AppendCallback([this, alive] {
        if (*alive) {
            OnGroundReached();
        }
    });
    // Two yoyo loops go out and back, so the model ends at its default scale. From scale 1 the
    // asset's defaults reach (1.2, 0.8, 1.2) and return within 0.2 s.
    _sequence.Append(
        tw::ScaleTo(_model, _defaultScale + _cubeAsset.ScaleBounceEffect, _cubeAsset.DurationBounceEffect)
            .SetLoops(2, tw::LoopType::Yoyo));
    _sequence.OnComplete([this, alive] {
        if (*alive) {
            _jumpAnimationEnded.Invoke();
        }
    });
}

void CubeAnimator::PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot) {
    engine::Transform& die = _cube.transform();
    die.SetPosition(spot.OffscreenHighSpot->position());
    if (_cubeAsset.VfxEnterBoard) {
        PoolManager::GetPool(_cubeAsset.VfxEnterBoard, spot.BoardSpot->position());
    }
    // Cleared here because a die that has slid off would otherwise ignore its next pulse and
    // throw.
    _isHiden = false;
    NewSequence();
    // The die slows towards the point above the board, then speeds up into the spot. Both legs use
    // the same duration, so the default 0.5 s gives a drop of 1 s.
    _sequence.Append(tw::MoveTo(die, spot.AboveBoardSpot->position(), _cubeAsset.DurationRequestMove)
                         .SetEase(tw::Ease::OutQuad));
    _sequence.Append(tw::MoveTo(die, spot.BoardSpot->position(), _cubeAsset.DurationRequestMove)
                         .SetEase(tw::Ease::InQuad));
    std::shared_ptr<bool> alive = _alive;
    _sequence.OnComplete([this, alive] {
        if (*alive) {
            if (SoundManager* sounds = SoundManager::Instance()) {
                sounds->PlayBattleSound(_cubeAsset.GroundContact);
            }
            _requestAnimationEnded.Invoke();
        }
    });
}

void CubeAnimator::PlayHideAnimation(const glm::vec3& target) {
    // Set first, so that a pulse or throw asked for during the slide cannot kill its sequence and
    // lose HideAnimationEnded.
    _isHiden = true;
    NewSequence();
    _sequence.Append(tw::MoveTo(_cube.transform(), target, kMoveOutDur).SetEase(tw::Ease::OutQuad));
    // A throw cut short by the slide can leave the model in mid-air, so it returns to its origin
    // on the way.
    _sequence.Join(tw::LocalMoveTo(_model, glm::vec3(0.0f), kMoveOutDur));
    std::shared_ptr<bool> alive = _alive;
    _sequence.OnComplete([this, alive] {
        if (*alive) {
            _hideAnimationEnded.Invoke();
        }
    });
}

// Only stores `pos`; the die itself is not moved. A running sequence is left alone too.
void CubeAnimator::SetDefaultPos(const glm::vec3& pos) {
    _isHiden = false;
    _modelStartPos = pos;
    _modelStartRotation = _model.eulerAngles();
    _model.SetLocalPosition(glm::vec3(0.0f));
}

void CubeAnimator::SetDefaultSale() {
    _model.SetLocalScale(_defaultScale);
}

// Runs between the jump and the bounce. The landing is counted even when no sound or haptic
// manager exists.
void CubeAnimator::OnGroundReached() {
    ++_groundContacts;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBattleSound(_cubeAsset.GroundContact);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayLightHaptic(engine::haptics::HapticPreset::LightImpact);
    }
    if (_cubeAsset.ParticleGroundContact) {
        PoolManager::GetPool(_cubeAsset.ParticleGroundContact, _model.position());
    }
}

}  // namespace ResultOwnerSystem
