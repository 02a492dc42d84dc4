/*
 * Runs a die: ties its faces to the model, draws a random side, and passes animation requests to a
 * CubeAnimator whose end events are raised again as the die's own. Init must come before the Play
 * calls, as it makes the animator, and before a draw, as it labels the faces by side. _isGrounded
 * gates the idle animation: a jump clears it, and the end of the jump or an upgrade sets it.
 */
#include "game/ResultOwnerSystem/Cube/Cube.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ImplRuneclash/BorderConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"
#include "game/Utils/ParticleController.h"

namespace ResultOwnerSystem {

Cube::Cube() = default;

Cube::~Cube() = default;

void Cube::Init(Velto::DiceConfigsController* diceConfigsController, Velto::GlobalGameEventBus* eventBus,
                Velto::Runeclash::Data::PlayerSave* playerSave, int diceId) {
    if (_model == nullptr || _cubeAsset == nullptr) {
        throw std::logic_error("A die needs its model and its tuning");
    }
    // A repeated Init replaces the animator, so the old one is detached and stopped first; on the
    // first call there is none.
    DropAnimatorSubscriptions();
    _cubeAnimator = std::make_unique<CubeAnimator>(*this, *_model);
    _jumpHandler = _cubeAnimator->JumpAnimationEnded().Add([this] { OnJumpAnimationEnded(); });
    _hideHandler = _cubeAnimator->HideAnimationEnded().Add([this] { OnHideAnimationEnded(); });
    _requestHandler = _cubeAnimator->RequestAnimationEnded().Add([this] { OnRequestAnimationEnded(); });

    _borderConfigs.clear();
    for (Border* border : _borders) {
        // A face without the component leaves a null entry, which keeps both lists on the same
        // indexes.
        _borderConfigs.push_back(border->GetComponent<Velto::Runeclash::BorderConfig>());
    }
    for (std::size_t i = 0; i < _borders.size(); ++i) {
        // The root must be set first, since DetectFace reads the face's direction from it.
        _borders[i]->SetRoot(_model);
        _borders[i]->DetectFace();
        if (Velto::Runeclash::BorderConfig* config = _borderConfigs[i]) {
            // The id is the face's index in _borders, so reordering that list changes the ids.
            config->SetId(static_cast<int>(i));
            config->Init(diceConfigsController, eventBus, playerSave, diceId);
        }
    }
}

std::shared_ptr<ResultProperties> Cube::GetRandomResult() {
    const auto& table = _cubeAsset->AngleRotateSide;
    const int n = static_cast<int>(table.size());
    if (n == 0) {
        return std::make_shared<ResultProperties>();
    }
    // The draw is over table rows, not faces: a side named in two rows can be drawn through
    // either, so the table sets the odds.
    const int i = gameObject().world().GetRandom().Range(0, n);
    const SideBorder side = table[static_cast<std::size_t>(i)].SideBorder;
    for (Border* border : _borders) {
        if (border->GetSideBorder() == side) {
            // Set even when the face has no result of its own; when no face carries the drawn
            // side, the earlier face stays current.
            _currentBorder = border;
            // The face's own result is handed out, not a copy, so a count changed through it shows
            // at the next Animate. The substitute for a missing result is not stored in the face.
            return border->ItemProperties() ? border->ItemProperties() : std::make_shared<ResultProperties>();
        }
    }
    return std::make_shared<ResultProperties>();
}

void Cube::PlayJumpAnimation() {
    // Cleared before the jump starts, so idle requests are ignored until it ends.
    _isGrounded = false;
    _cubeAnimator->PlayJumpAnimation();
}

void Cube::PlayIdleAnimation() {
    if (_isGrounded) {
        _cubeAnimator->PlayIdleAnimation();
    }
}

void Cube::PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot) {
    _cubeAnimator->PlayRequestAnimation(spot);
}

void Cube::PlayHideAnimation(const glm::vec3& target) {
    _cubeAnimator->PlayHideAnimation(target);
}

void Cube::StopHideAnimation() {
    _cubeAnimator->Kill();
    // A hide stopped midway can leave the model anywhere, so it is put back to the die's origin
    // without rotation.
    _model->SetLocalPosition(glm::vec3(0.0f));
    _model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Cube::Upgrade() {
    if (_buffEffect) {
        PoolManager::GetPool(_buffEffect, transform().position() + glm::vec3(0.0f, kBuffEffectHeight, 0.0f));
    }
    AnimateBorders();
    // Called directly, with no move played: it grounds the die, tells the listeners and asks for
    // the idle animation.
    OnStartMoveAnimationEnded();
    _cubeAnimator->SetDefaultSale();
}

void Cube::AnimateBorders() {
    for (Border* border : _borders) {
        border->Animate();
    }
}

void Cube::OnJumpAnimationEnded() {
    _isGrounded = true;
    // A listener may start another jump here; that clears _isGrounded again, and the idle request
    // below then does nothing.
    _jumpAnimationEnded.Invoke();
    PlayIdleAnimation();
}

void Cube::OnStartMoveAnimationEnded() {
    _isGrounded = true;
    _startMoveAnimationEnded.Invoke();
    PlayIdleAnimation();
}

void Cube::OnHideAnimationEnded() {
    // Reset before the event, so listeners find the model back in place.
    _model->SetLocalPosition(glm::vec3(0.0f));
    _model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _hideAnimationEnded.Invoke();
}

void Cube::OnRequestAnimationEnded() {
    _requestAnimationEnded.Invoke();
}

void Cube::DropAnimatorSubscriptions() {
    if (_cubeAnimator) {
        // The handlers belong to this animator and must be removed before it is replaced.
        _cubeAnimator->JumpAnimationEnded().Remove(_jumpHandler);
        _cubeAnimator->HideAnimationEnded().Remove(_hideHandler);
        _cubeAnimator->RequestAnimationEnded().Remove(_requestHandler);
        // Comes after the removals, so nothing raised while stopping can reach the die.
        _cubeAnimator->Kill();
    }
}

void Cube::OnDestroy() {
    // The handlers capture this, so they must be gone before the die is.
    DropAnimatorSubscriptions();
}

}  // namespace ResultOwnerSystem
