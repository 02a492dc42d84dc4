/*
 * Reveals a won die by running one tween sequence on the model that belongs to its id.
 * ShowRewardCube picks the rotator, places it at the chest with zero scale and starts the
 * sequence, whose two callbacks mark the top of the jump and the end of the settling.
 * _isAnimationRunning spans the whole reveal and is what WaitForAnimationOver polls. HideAnimator
 * afterwards puts the screen back, switching off the light, the fade and the models.
 */
#include "game/UI/EndReward/RewardCubeAnimator.h"

#include <stdexcept>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/EndReward/ElementRotator.h"
#include "game/UI/EndReward/RewardAnimator.h"

namespace Velto::Runeclash::UI {

void RewardCubeAnimator::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Data::GameBalance>());
}

void RewardCubeAnimator::Construct(Data::GameBalance* balance) {
    _balance = balance;
}

// Fails early when a die of the balance has no model. The balance must be injected before this
// runs; without one the check is skipped.
void RewardCubeAnimator::Awake() {
    if (_balance == nullptr) {
        return;
    }
    for (const auto& entry : _balance->DiceIds) {
        // Ids count from 1 and the list from 0: die 1 uses rotator 0, and an id of 0 gives -1 and
        // is rejected.
        const int index = entry.Id - 1;
        if (index < 0 || index >= static_cast<int>(_elementRotators.size()) ||
            _elementRotators[static_cast<std::size_t>(index)].Get() == nullptr) {
            throw std::invalid_argument("RewardCubeAnimator has no rotator for die " +
                                        std::to_string(entry.Id));
        }
    }
}

void RewardCubeAnimator::OnDestroy() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
}

void RewardCubeAnimator::ShowRewardCube(std::shared_ptr<Data::DiceConfig> dice, RewardAnimator* chest,
                                        Data::PlayerSave* /*playerSave*/,
                                        ResultOwnerSystem::ResultOwnersContainer* /*board*/,
                                        Data::GameBalance* /*balance*/, std::function<void()> callback) {
    // An earlier reveal must stop first, or its callbacks could clear the running flag in the
    // middle of the new one.
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    // A null die becomes -1 and so takes the same path as an id outside the list.
    const int index = dice != nullptr ? dice->Id - 1 : -1;
    ElementRotator* rotator = index >= 0 && index < static_cast<int>(_elementRotators.size())
                                  ? _elementRotators[static_cast<std::size_t>(index)].Get()
                                  : nullptr;
    _currentRotator = rotator;
    if (rotator == nullptr) {
        _isAnimationRunning = false;  // nothing to show: the die is granted unseen
        if (callback) {
            // Runs before ShowRewardCube returns, so a caller must be ready for its callback at
            // once and not only some frames later.
            callback();
        }
        return;
    }
    _isAnimationRunning = true;
    for (auto* vfx : {_outlineVFX.Get(), _sparksVFX.Get(), _lightVFX.Get()}) {
        if (vfx != nullptr) {
            vfx->startColor = dice->ColorVFX;
        }
    }
    // The rotator stays disabled while the sequence turns the model, and the last callback enables
    // it, so the two do not both drive the rotation.
    rotator->SetEnabled(false);
    rotator->gameObject().SetActive(true);
    engine::Transform& t = rotator->transform();
    const glm::vec3 spawn = (chest != nullptr ? chest->GetChestModelSpawnPosition() : transform().position());
    t.SetPosition(spawn + _spawnOffset);
    // Starts at zero size so that the die grows out of the chest during the jump.
    t.SetLocalScale(glm::vec3(0.0f));
    t.SetLocalEulerAngles(glm::vec3(0.0f));

    const engine::Ref<RewardCubeAnimator> self(this);
    const engine::Ref<ElementRotator> rotatorRef(rotator);
    _sequence = engine::tween::CreateSequence();
    // Jump, growth and turn start together, the first two sharing one duration. The turn needs
    // Beyond360: its default target of 360 degrees is the same orientation as 0, so a
    // shortest-path rotation would not move.
    _sequence.Append(engine::tween::JumpTo(t, _targetPositionCube, _jumpPower, 1, _moveDurationCube))
        .Join(engine::tween::ScaleTo(t, _targetScaleCubeStepOne, _moveDurationCube)
                  .SetEase(engine::tween::Ease::OutBack))
        .Join(
            engine::tween::RotateTo(t, _targetRotateUp, _rotateDuration, engine::tween::RotateMode::Beyond360)
                .SetEase(engine::tween::Ease::OutCubic, _rotateOvershoot));
    // Joined before the next callback is appended, so the screen darkens during the jump and not
    // during the settling.
    if (engine::ui::Image* fade = _fadePanel.Get()) {
        _sequence.Join(engine::tween::FadeTo(*fade, _targetValue, _moveDurationCube)
                           .SetEase(engine::tween::Ease::InExpo));
    }
    _sequence
        .AppendCallback([self, callback = std::move(callback)] {
            if (!self) {
                return;
            }
            // Top of the jump: the sparks and the sound come before the caller's callback, and the
            // settling follows it. If the animator is gone, the callback is skipped as well.
            if (engine::render::ParticleSystem* sparks = self->_sparksVFX.Get()) {
                sparks->Play();
            }
            if (SoundManager* sounds = SoundManager::Instance();
                sounds != nullptr && !self->_openSFX.empty()) {
                sounds->PlaySound(sounds->SfxGroup(), self->_openSFX, false, 1.0f);
            }
            if (callback) {
                callback();
            }
        })
        .Append(engine::tween::ScaleTo(t, _targetScaleCubeStepTwo, _moveScaleCube)
                    .SetEase(engine::tween::Ease::InBack))
        .Join(engine::tween::RotateTo(t, glm::vec3(0.0f), _rotateDuration * 0.5f)
                  .SetEase(engine::tween::Ease::OutBack))
        .AppendCallback([self, rotatorRef] {
            if (!self) {
                return;
            }
            if (engine::render::ParticleSystem* light = self->_lightVFX.Get()) {
                light->gameObject().SetActive(true);
            }
            // Held by a Ref, since the model may be destroyed on its own while the sequence runs.
            if (ElementRotator* r = rotatorRef.Get()) {
                r->SetEnabled(true);
            }
            // Cleared last. With the defaults the jump takes 0.8 s and the settling max(0.3, 0.4)
            // = 0.4 s, so waiters go on after about 1.2 s.
            self->_isAnimationRunning = false;
        });
    _sequence.SetLink(gameObject());
}

engine::async::Task<> RewardCubeAnimator::WaitForAnimationOver() {
    const engine::Ref<RewardCubeAnimator> self(this);
    engine::async::Task<> wait =
        engine::async::WaitWhile([self] { return self && self->_isAnimationRunning; },
                                 engine::async::GetCancellationTokenOnDestroy(*this));
    co_await wait;
}

// Belongs after the reveal is over: it leaves _sequence and _isAnimationRunning as they are.
void RewardCubeAnimator::HideAnimator() {
    if (engine::render::ParticleSystem* light = _lightVFX.Get()) {
        light->gameObject().SetActive(false);
    }
    if (engine::ui::Image* fade = _fadePanel.Get()) {
        // A fade tween still at work would overwrite the colour set on the next line.
        engine::tween::KillTweensOf(fade);
        fade->SetColor(_fadeColor);
    }
    for (const auto& rotator : _elementRotators) {
        if (ElementRotator* r = rotator.Get()) {
            r->SetEnabled(false);
            r->gameObject().SetActive(false);
        }
    }
    _currentRotator = nullptr;
}

}  // namespace Velto::Runeclash::UI
