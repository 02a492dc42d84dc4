/*
 * Plays the chest's part of the end reward: the drop, the opening of the cap, a stream of tokens
 * towards the currency counters, and the exit. Init resets the state and has to come before the
 * other steps; Open leads to SpawnTokens, which ends in Hide unless a new die is waiting. A single
 * _sequence drives the chest, and each step kills the one before it. _run tells a spawn that is
 * still waiting that its round is over, while _isChestAnimationPlaying and the tokens together
 * decide when WaitForAnimationOver ends.
 */
#include "game/UI/EndReward/RewardAnimator.h"

#include <stdexcept>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Configs/SoundsConfig.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/EndReward/CurrencyViewBase.h"
#include "game/UI/EndReward/ExpirienceObject.h"

namespace Velto::Runeclash::UI {

// TryResolve fits because all three services are optional: Construct only stores the pointers, and
// each use checks for null first.
void RewardAnimator::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Data::SoundsConfig>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RoundRewardConfig>(),
              container.TryResolve<Velto_Runeclash::Skills::IResourceController>());
}

void RewardAnimator::Construct(Data::SoundsConfig* soundsConfig,
                               Velto_Runeclash::RoundReward::RoundRewardConfig* config,
                               Velto_Runeclash::Skills::IResourceController* resourceController) {
    _soundsConfig = soundsConfig;
    _config = config;
    _resourceController = resourceController;
}

// Checks the authored parts once, so that Init can switch bodies and caps without null checks,
// then records the authored pose. Init restores that pose, since Fall, Open and Hide leave the
// chest moved, turned or scaled.
void RewardAnimator::Awake() {
    if (_partChest.size() != kChestModels) {
        throw std::invalid_argument("RewardAnimator needs " + std::to_string(kChestModels) +
                                    " chest models, not " + std::to_string(_partChest.size()));
    }
    for (std::size_t i = 0; i < _partChest.size(); ++i) {
        if (_partChest[i].Body.Get() == nullptr || _partChest[i].Cap.Get() == nullptr) {
            throw std::invalid_argument("RewardAnimator's chest model " + std::to_string(i) +
                                        " needs a body and a cap");
        }
    }
    if (_chestModel.Get() == nullptr || _chestCap.Get() == nullptr) {
        throw std::invalid_argument("RewardAnimator needs its chest and cap transforms");
    }
    _initialPosition = _chestModel->localPosition();
    // Only x is kept, so Init gives the chest the same scale on all three axes.
    _initialScale = _chestModel->localScale().x;
    _initialRotation = _chestModel->localRotation();
    _initialCapRotation = _chestCap->localRotation();
}

void RewardAnimator::OnDestroy() {
    KillSequence();
    // Outdates any spawn that is still waiting between two tokens.
    ++_run;
}

// Kills the sequence and then any tween aimed directly at the chest or the cap, so that an old
// animation does not write to a transform the next one is about to move. The null checks let it
// run from OnDestroy too, when the transforms may already be gone.
void RewardAnimator::KillSequence() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    if (engine::Transform* chest = _chestModel.Get()) {
        engine::tween::KillTweensOf(chest);
    }
    if (engine::Transform* cap = _chestCap.Get()) {
        engine::tween::KillTweensOf(cap);
    }
}

// An empty clip plays nothing, which is how the callers pass on a missing sound configuration.
void RewardAnimator::PlaySound(const std::string& clip) const {
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && !clip.empty()) {
        sounds->PlaySound(sounds->SfxGroup(), clip, false, 1.0f);
    }
}

void RewardAnimator::Init(int chestIndex, std::shared_ptr<Data::DiceConfig> newDice,
                          std::vector<CurrencySettingsData> settings) {
    // The run number has to change together with _settings: SpawnTokens keeps pointers into the
    // old vector and compares the run after each wait, before it follows the next pointer.
    ++_run;
    KillSequence();
    _settings = std::move(settings);
    _chestIndex = chestIndex;
    _newDice = std::move(newDice);
    for (std::size_t i = 0; i < _partChest.size(); ++i) {
        const bool shown = static_cast<int>(i) == chestIndex;
        _partChest[i].Body->SetActive(shown);
        _partChest[i].Cap->SetActive(shown);
    }
    _chestModel->SetLocalPosition(_initialPosition);
    _chestModel->SetLocalScale(glm::vec3(_initialScale));
    _chestModel->SetLocalRotation(_initialRotation);
    _chestCap->SetLocalRotation(_initialCapRotation);
    // Raised before anything moves, so a wait that starts between Init and Fall, or between two
    // steps, does not end early.
    _isChestAnimationPlaying = true;
    _animatedObjs.clear();
    _spawnTimes.clear();
}

void RewardAnimator::Fall(std::function<void()> landed) {
    engine::Random& random = gameObject().world().GetRandom();
    // Only x and z of this point are used: the hop after the impact goes up to one unit aside on
    // each, while the height stays that of kLandedPosition.
    const glm::vec3 p = random.InsideUnitSphere();
    const float angle = random.Range(170.0f, 190.0f);
    PlaySound(_soundsConfig != nullptr ? _soundsConfig->ChestFall : std::string());
    KillSequence();
    engine::Transform& chest = *_chestModel;
    const engine::Ref<RewardAnimator> self(this);
    _sequence = engine::tween::CreateSequence();
    // The chest moves down, the impact callback fires, then hop, turn and squash start together.
    // The squash takes 0.25 s out and 0.25 s back, longer than the 0.3 s hop, so with the default
    // 0.8 s move landed runs about 1.3 s after the start.
    _sequence.Append(engine::tween::LocalMoveTo(chest, kLandedPosition, _moveDuration))
        .AppendCallback([self] {
            if (!self) {
                return;
            }
            if (engine::render::ParticleSystem* vfx = self->_explosionVfx.Get()) {
                vfx->Play();
            }
            self->PlaySound(self->_soundsConfig != nullptr ? self->_soundsConfig->ChestDrop : std::string());
            if (HapticManager* haptics = HapticManager::Instance()) {
                haptics->PlayLightHaptic(engine::haptics::HapticPreset::LightImpact);
            }
        })
        .Append(engine::tween::LocalJumpTo(chest, {p.x, kLandedPosition.y, p.z}, 2.0f, 1, 0.3f))
        .Join(engine::tween::LocalRotateTo(chest, glm::vec3(0.0f, angle, 0.0f), 0.15f))
        .Join(engine::tween::ScaleTo(chest, kTargetScaleChest, 0.25f)
                  .SetLoops(2, engine::tween::LoopType::Yoyo))
        .AppendCallback([landed = std::move(landed)] {
            if (landed) {
                landed();
            }
        });
    _sequence.SetLink(gameObject());
}

void RewardAnimator::Open() {
    KillSequence();
    PlaySound(_soundsConfig != nullptr ? _soundsConfig->ChestOpen : std::string());
    if (engine::render::ParticleSystem* vfx = _vfx.Get()) {
        vfx->Play();
    }
    const engine::Ref<RewardAnimator> self(this);
    // Copied by value, so the callback and the spawn of this opening can tell when a later Init
    // has begun another round.
    const int run = _run;
    _sequence = engine::tween::CreateSequence();
    _sequence.Append(engine::tween::LocalRotateTo(*_chestCap, kTargetRotateChestCap, 0.2f))
        .AppendCallback([self, run] {
            if (!self || self->_run != run) {
                return;
            }
            self->PlaySound(self->_soundsConfig != nullptr ? self->_soundsConfig->ChestThrowXP
                                                           : std::string());
            // Nobody awaits this task; its end shows only through _isChestAnimationPlaying,
            // cleared directly for a die or at the end of Hide.
            self->SpawnTokens(run).Forget();
        });
    _sequence.SetLink(gameObject());
}

// Builds the full list of throws first, then works through it with one wait per token. It runs
// across many frames, so after each wait it must check that the animator still exists and that the
// round is still its own.
engine::async::Task<> RewardAnimator::SpawnTokens(int run) {
    const engine::Ref<RewardAnimator> self(this);
    const engine::async::CancellationToken token = engine::async::GetCancellationTokenOnDestroy(*this);
    const int perCurrency = _config != nullptr ? _config->ExpObjectsCount() : 10;
    // Each currency's tokens in a row, currencies in reward order; a currency without a counter or a
    // template throws none.
    std::vector<const CurrencySettingsData*> tokens;
    for (const CurrencySettingsData& entry : _settings) {
        if (entry.ExpView.Get() == nullptr || !entry.ExpirienceObject.IsValid()) {
            continue;
        }
        for (int i = 0; i < perCurrency; ++i) {
            tokens.push_back(&entry);
        }
    }
    engine::Random& random = gameObject().world().GetRandom();
    for (const CurrencySettingsData* entry : tokens) {
        const float x = random.Range(-0.3f, 0.3f);
        const float z = random.Range(-0.3f, 0.3f);
        // Tokens start 1.5 units above the chest, scattered by up to 0.3 on x and z so they do not
        // all leave from one point.
        const glm::vec3 at = _chestModel->position() + glm::vec3(x, 1.5f, z);
        ExpirienceObject& made = PoolManager::GetPool(entry->ExpirienceObject, at);
        _animatedObjs.emplace_back(&made);
        _spawnTimes.push_back(engine::Time::time());
        float recent = 0.0f;
        if (_resourceController != nullptr) {
            for (const int value : _resourceController->GetLastAddedValue(entry->TypeResource, 2)) {
                recent += static_cast<float>(value);
            }
        }
        // With 10 tokens and last additions of 30 and 20, each token carries 50 / 10 = 5. The
        // divisor is above zero here, because a count of zero or less puts no entry in the list.
        made.Init(entry->ExpView.Get(), recent / static_cast<float>(perCurrency));
        // The wait follows the last token too. Two currencies with 10 tokens each make 20 waits,
        // so the chest starts to leave about one second after the first throw.
        engine::async::Task<> gap = engine::async::DelayMs(kDelayBetweenRewardObj, token);
        try {
            co_await gap;
        } catch (const engine::async::OperationCanceledException&) {
            co_return;
        }
        // self is tested first because _run may be read only while the animator exists. In a newer
        // round the chest and its flag belong to that round, so the old spawn leaves without
        // touching either.
        if (!self || _run != run) {
            co_return;
        }
    }
    if (_newDice != nullptr) {
        _isChestAnimationPlaying = false;  // the chest stays for the die to rise out of it
    } else {
        Hide();
    }
}

void RewardAnimator::Hide() {
    if (engine::render::ParticleSystem* vfx = _vfx.Get()) {
        vfx->Stop();
    }
    KillSequence();
    engine::Transform& chest = *_chestModel;
    const engine::Ref<RewardAnimator> self(this);
    _sequence = engine::tween::CreateSequence();
    // AddLocal makes the 720 degrees two full turns on top of the present rotation; as a target
    // angle it would equal no turn at all.
    _sequence.Append(engine::tween::ScaleTo(chest, 0.0f, 1.0f).SetEase(engine::tween::Ease::InBack))
        .Join(engine::tween::LocalRotateTo(chest, glm::vec3(0.0f, 720.0f, 0.0f), 1.0f,
                                           engine::tween::RotateMode::AddLocal)
                  .SetEase(engine::tween::Ease::InBack))
        .AppendCallback([self] {
            // The flag drops only after the shrink, so waiters see the chest gone before they go
            // on.
            if (self) {
                self->_isChestAnimationPlaying = false;
            }
        });
    _sequence.SetLink(gameObject());
}

bool RewardAnimator::IsAnimationRunning() const {
    if (_isChestAnimationPlaying) {
        return true;
    }
    for (const auto& token : _animatedObjs) {
        // A token whose object no longer exists counts as finished, so it cannot hold up the wait.
        if (const ExpirienceObject* t = token.Get(); t != nullptr && t->IsAnimationPlaying()) {
            return true;
        }
    }
    return false;
}

engine::async::Task<> RewardAnimator::WaitForAnimationOver() {
    const engine::Ref<RewardAnimator> self(this);
    // The condition also turns false when the animator is gone, so it does not read a destroyed
    // object. Nothing is caught here: a cancellation exception would pass to the awaiting caller.
    engine::async::Task<> wait =
        engine::async::WaitWhile([self] { return self && self->IsAnimationRunning(); },
                                 engine::async::GetCancellationTokenOnDestroy(*this));
    co_await wait;
}

// World position from which RewardCubeAnimator lets the die rise; without a chest transform the
// animator's own position serves.
glm::vec3 RewardAnimator::GetChestModelSpawnPosition() const {
    return _chestModel.Get() != nullptr ? _chestModel->position() : transform().position();
}

}  // namespace Velto::Runeclash::UI
