/*
 * Plays the end of a round: clouds close and part, a chest falls and opens, and a newly earned
 * dice may be unlocked. OnShow starts a tween chain from CloseClouds to OpenClouds, whose last
 * callback prepares the chest and launches the ChestSequence coroutine. Each showing has its own
 * cancellation token, and the later steps check it, so a hidden panel does not carry on. Without a
 * new dice the sequence asks for the restart itself; with one it shows a button and leaves that to
 * PickUp.
 */
#include "game/UI/EndReward/BattleEndRewardPanel.h"

#include <cstdint>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/CameraController/IWatcher.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/EndReward/CurrencyViewBase.h"
#include "game/UI/EndReward/ExpirienceObject.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/EndReward/RewardAnimator.h"
#include "game/UI/EndReward/RewardCubeAnimator.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::UI {

namespace {

// The limit is defined in milliseconds, but Delay is given seconds.
constexpr float kMaxWaitSeconds = static_cast<float>(BattleEndRewardPanel::kMaxTimeWaiting) / 1000.0f;

// Adds a horizontal move to the sequence, beside the previous tween when join is true and after it
// otherwise. The height is read once, when the tween is built, and kept as the end height. A null
// rectangle adds nothing.
void MoveX(engine::tween::Sequence& sequence, engine::ui::RectTransform* rect, float x, float duration,
           bool join) {
    if (rect == nullptr) {
        return;
    }
    // The tween outlives this call, so it holds a checked reference; if the rectangle goes away in
    // the middle, the setter does nothing.
    const engine::Ref<engine::ui::RectTransform> ref(rect);
    const glm::vec2 end{x, rect->anchoredPosition().y};
    engine::tween::Tween move = engine::tween::To<glm::vec2>(
        [ref] { return ref.Get() != nullptr ? ref->anchoredPosition() : glm::vec2(0.0f); },
        [ref](const glm::vec2& v) {
            if (ref.Get() != nullptr) {
                ref->SetAnchoredPosition(v);
            }
        },
        end, duration);
    move.SetTarget(&rect->transform());
    if (join) {
        sequence.Join(move);
    } else {
        sequence.Append(move);
    }
}

}  // namespace

// Collaborators may be absent from the container, so the panel tests these pointers before it
// dereferences them. The event bus goes to the base class and is read back through EventBus().
void BattleEndRewardPanel::InjectFrom(engine::di::Container& container) {
    BasePanel::Construct(container.TryResolve<GlobalGameEventBus>());
    Construct(container.TryResolve<UIHandler>(), container.TryResolve<Data::GameBalance>(),
              container.TryResolve<DiceConfigsController>(), container.TryResolve<IWatcher>(),
              container.TryResolve<Data::PlayerSave>(),
              container.TryResolve<ResultOwnerSystem::ResultOwnersContainer>(),
              container.TryResolve<Data::SoundsConfig>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RoundRewardConfig>(),
              container.TryResolve<Velto_Runeclash::Skills::ResourceController>());
}

void BattleEndRewardPanel::Construct(UIHandler* uiHandler, Data::GameBalance* balance,
                                     DiceConfigsController* diceConfigsController, IWatcher* watcher,
                                     Data::PlayerSave* playerSave,
                                     ResultOwnerSystem::ResultOwnersContainer* board,
                                     Data::SoundsConfig* sounds,
                                     Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                                     Velto_Runeclash::RoundReward::RoundRewardConfig* roundRewardConfig,
                                     Velto_Runeclash::Skills::ResourceController* resourceController) {
    _uiHandler = uiHandler;
    _balance = balance;
    _diceConfigsController = diceConfigsController;
    _watcher = watcher;
    _playerSave = playerSave;
    _board = board;
    _sounds = sounds;
    _rewardManager = rewardManager;
    _roundRewardConfig = roundRewardConfig;
    _resourceController = resourceController;
}

void BattleEndRewardPanel::Awake() {
    BasePanel::Awake();
    // A second run would take the clouds' current positions as their starting ones and add another
    // click listener.
    if (_awoken) {
        return;
    }
    _awoken = true;
    if (_leftCloudsPanel.Get() != nullptr) {
        _leftStart = _leftCloudsPanel->anchoredPosition();
    }
    if (_rightCloudsPanel.Get() != nullptr) {
        _rightStart = _rightCloudsPanel->anchoredPosition();
    }
    if (engine::ui::Button* button = _pickUpButton.Get()) {
        _pickUpHandler = button->onClick().AddListener([this] { PickUp(); });
        button->gameObject().SetActive(false);
    }
    if (engine::Transform* title = _tittle.Get()) {
        title->gameObject().SetActive(false);
    }
}

void BattleEndRewardPanel::OnDestroy() {
    // The token is cancelled first, so steps still waiting see the end of the showing.
    _tokenSource.CancelNow();
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    // Without Awake there is no registered handler to remove.
    if (_awoken && _pickUpButton.Get() != nullptr) {
        _pickUpButton->onClick().RemoveListener(_pickUpHandler);
    }
}

engine::async::Task<> BattleEndRewardPanel::OnShow() {
    // Callbacks of an earlier showing keep a copy of the old token. Cancelling it before it is
    // replaced makes them stop, while the new showing gets a token that is not cancelled.
    _tokenSource.Cancel();
    _tokenSource = engine::async::CancellationTokenSource();
    _ended = false;
    if (engine::render::Camera* camera = _modelsCamera.Get()) {
        camera->SetEnabled(true);
    }
    // 1
    if (KeyLockElement* key = _keyLockElement.Get()) {
        // A tween still running on the key would overwrite the zero scale set next.
        engine::tween::KillTweensOf(&key->transform());
        key->transform().SetLocalScale(glm::vec3(0.0f));
    }
    // 2
    for (const auto& view : _currencyViews) {
        if (CurrencyViewBase* v = view.Get()) {
            v->StepBack();
        }
    }
    // 3 to 5
    CloseClouds(_tokenSource.Token());
    // The show call does not wait for the clouds or the chest; they run on through tween callbacks
    // and the coroutine.
    return {};
}

engine::async::Task<> BattleEndRewardPanel::OnHide() {
    // A sequence left running would end a later showing.
    _tokenSource.Cancel();
    // A cancelled ChestSequence returns without clearing this flag, so it is cleared here; left
    // set, it would make PickUp ignore presses.
    _chestSequenceRunning = false;
    if (engine::render::Camera* camera = _modelsCamera.Get()) {
        camera->SetEnabled(false);
    }
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    return {};
}

// Moves both clouds to mirrored positions at the same time, holds them for _delayUnfade, then
// hands over to OpenClouds. With a target of 100 the left one goes to x = 100 and the right one to
// x = -100. A sequence that is still active is killed first, so two never move the same clouds.
void BattleEndRewardPanel::CloseClouds(engine::async::CancellationToken token) {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && _sounds != nullptr) {
        sounds->PlaySound(sounds->SfxGroup(), _sounds->Cloud, false, 1.0f);
    }
    _sequence = engine::tween::CreateSequence();
    MoveX(_sequence, _leftCloudsPanel.Get(), _targetPositionX, _durationMove, false);
    MoveX(_sequence, _rightCloudsPanel.Get(), -_targetPositionX, _durationMove, true);
    const engine::Ref<BattleEndRewardPanel> self(this);
    _sequence.AppendInterval(_delayUnfade).AppendCallback([self, token] {
        // The panel may be gone or hidden by the time the delay ends, so both are checked before
        // the clouds open.
        if (self && !token.IsCancellationRequested()) {
            self->OpenClouds(token);
        }
    });
    _sequence.SetLink(gameObject());
}

void BattleEndRewardPanel::OpenClouds(engine::async::CancellationToken token) {
    // This runs in the last step of the closing sequence. From here _sequence refers to the
    // opening one, so OnHide and OnDestroy stop that.
    _sequence = engine::tween::CreateSequence();
    MoveX(_sequence, _leftCloudsPanel.Get(), _leftStart.x, _durationMove, false);
    MoveX(_sequence, _rightCloudsPanel.Get(), _rightStart.x, _durationMove, true);
    const engine::Ref<BattleEndRewardPanel> self(this);
    _sequence.AppendCallback([self, token] {
        if (!self || token.IsCancellationRequested()) {
            return;
        }
        // Preparation must come first: it sets _newDiceConfig and fills the chest that the
        // coroutine then drops and opens.
        self->PrepareRewardAnimator();
        self->ChestSequence(token).Forget();
    });
    _sequence.SetLink(gameObject());
}

// Returns the first template whose name matches, or an empty reference when none does.
engine::TemplateRef<ExpirienceObject> BattleEndRewardPanel::TokenTemplate(const std::string& name) const {
    for (const auto& t : _tokenTemplates) {
        if (t.name() == name) {
            return t;
        }
    }
    return {};
}

// Makes one entry per reward, in the reward manager's order. Without a reward config or UI handler
// the entry is still added with its amount and type, and only the token template or the target
// view stays unset.
std::vector<BattleEndRewardPanel::CurrencySettingsData> BattleEndRewardPanel::BuildSettings() const {
    std::vector<CurrencySettingsData> settings;
    if (_rewardManager == nullptr) {
        return settings;
    }
    for (const auto& reward : _rewardManager->GetRewards()) {
        CurrencySettingsData entry;
        if (_roundRewardConfig != nullptr) {
            entry.ExpirienceObject = TokenTemplate(_roundRewardConfig->GetRewardObj(reward.TypeResource));
        }
        if (_uiHandler != nullptr) {
            entry.ExpView = _uiHandler->GetDiceExpViewTarget(reward.TypeResource);
        }
        entry.CurrencyConuntObject = reward.Value;
        entry.TypeResource = reward.TypeResource;
        settings.push_back(std::move(entry));
    }
    return settings;
}

// Picks the first dice in the balance's order that the player does not own, whose level is reached
// and that has a config. At level 5, with an owned dice from level 3 and unowned ones from levels
// 5 and 7, it returns the one from level 5. At most one dice is offered per showing, and null
// means there is none.
std::shared_ptr<Data::DiceConfig> BattleEndRewardPanel::FindNewDice() const {
    if (_balance == nullptr || _playerSave == nullptr) {
        return nullptr;
    }
    const int level = _playerSave->GetCurrentLevel();
    for (const auto& entry : _balance->DiceIds) {
        if (!_playerSave->HasDice(entry.Id) && entry.AvailableAfterLevel <= level &&
            !entry.DiceConfigs.empty()) {
            return entry.DiceConfigs.front();
        }
    }
    return nullptr;
}

void BattleEndRewardPanel::PrepareRewardAnimator() {
    // The lookup comes before the early return because ChestSequence uses its result in the
    // single-currency case too; only the chest setup is skipped there.
    _newDiceConfig = FindNewDice();
    if (_isOneCurrency) {
        return;
    }
    if (RewardAnimator* chest = _rewardAnimator.Get()) {
        chest->Init(_rewardManager != nullptr ? _rewardManager->GetChestIndex() : 0, _newDiceConfig,
                    BuildSettings());
    }
}

// Drives the showing from the falling chest to the restart or the pick-up button. The panel,
// chest, key and bar can be destroyed during any wait, so they are held as references and checked
// again after each co_await. Cancellation ends it either through the exception or through the
// token checks.
engine::async::Task<> BattleEndRewardPanel::ChestSequence(engine::async::CancellationToken token) {
    const engine::Ref<BattleEndRewardPanel> self(this);
    RewardAnimator* chest = _rewardAnimator.Get();
    PanelSwitcher* switcher = _uiHandler != nullptr ? _uiHandler->GetPanelSwitcher() : nullptr;
    const engine::Ref<PanelSwitcher> switcherRef(switcher);
    _chestSequenceRunning = true;
    try {
        if (chest != nullptr) {
            const engine::Ref<RewardAnimator> chestRef(chest);
            KeyLockElement* key = _keyLockElement.Get();
            // The interactive opening needs a key element; without one the chest opens by itself
            // after its fall.
            if (_isIntaractiveOpenChest && key != nullptr) {
                const engine::Ref<KeyLockElement> keyRef(key);
                if (_watcher != nullptr) {
                    _watcher->SetMain<ChestCam>();
                }
                chest->Fall([keyRef] {
                    if (keyRef) {
                        keyRef->Show();
                    }
                });
                engine::async::Task<> swipe = engine::async::WaitUntil(
                    [keyRef] { return !keyRef || keyRef->Interpolator() >= 0.99f; }, token);
                co_await swipe;
                if (!self || !chestRef) {
                    co_return;
                }
                if (_watcher != nullptr) {
                    _watcher->SetMain<BattleCam>();
                }
                if (keyRef) {
                    keyRef->Hide();
                }
                chest->Open();
                if (PanelSwitcher* bar = switcherRef.Get()) {
                    bar->Show();
                    bar->RolloutBottomAnimation();
                    bar->LockButtonsInTutorial(-1);
                }
            } else {
                chest->Fall([chestRef] {
                    // Opening is left to the callback of Fall, so the chest is not opened while
                    // this code is still starting the fall.
                    if (chestRef) {
                        chestRef->Open();
                    }
                });
            }
            // 2
            engine::async::Task<std::size_t> over = engine::async::WhenAny(
                chest->WaitForAnimationOver(), engine::async::Delay(kMaxWaitSeconds, token));
            // Whichever finishes first ends the wait, so a chest animation that never reports its
            // end holds the round for kMaxWaitSeconds at most.
            co_await over;
            if (!self || token.IsCancellationRequested()) {
                co_return;
            }
        }
        // 3
        if (PanelSwitcher* bar = switcherRef.Get()) {
            // This undoes the lock made in the interactive branch, but it also runs after the
            // other branch and when there is no chest.
            bar->UnlockButtonsInTutorial(-1);
            bar->Hide();
        }
        // 4
        engine::async::Task<> unlock = UnlockDice(_newDiceConfig, token);
        // The call is made without a new dice as well; UnlockDice then only waits its fixed delay.
        co_await unlock;
    } catch (const engine::async::OperationCanceledException&) {
        // Cancellation means the showing was ended from outside, so neither a restart nor the
        // button may follow.
        co_return;
    }
    if (!self || token.IsCancellationRequested()) {
        co_return;
    }
    // This must be cleared before the button appears, because PickUp ignores presses while it is
    // set.
    _chestSequenceRunning = false;
    // 5
    if (_newDiceConfig == nullptr) {
        // With nothing to pick up there is no button to wait for, so the round restarts without a
        // press.
        ResetOwnedDiceChanges();
        RequestRestart();
    } else {
        // The dice has been handled by now, so its config is released and the restart waits for
        // PickUp.
        _newDiceConfig = nullptr;
        ShowTitleAndButton();
    }
}

// Waits kDelayMS, then gives the dice to the player, plays its cube animation and announces it. A
// null dice ends it after the delay.
engine::async::Task<> BattleEndRewardPanel::UnlockDice(std::shared_ptr<Data::DiceConfig> dice,
                                                       engine::async::CancellationToken token) {
    const engine::Ref<BattleEndRewardPanel> self(this);
    engine::async::Task<> delay = engine::async::DelayMs(kDelayMS, token);
    co_await delay;
    if (!self || dice == nullptr) {
        co_return;
    }
    if (_playerSave != nullptr) {
        // Ownership is saved before the animation, so hiding the panel during the animation does
        // not lose the dice.
        _playerSave->AddDice(dice->Id);
    }
    if (RewardCubeAnimator* cube = _rewardCubeAnimator.Get()) {
        const engine::Ref<RewardAnimator> chestRef(_rewardAnimator.Get());
        // The chest is hidden from the cube animator's callback; without a cube animator the
        // branch below hides it directly.
        cube->ShowRewardCube(dice, chestRef.Get(), _playerSave, _board, _balance, [chestRef] {
            if (chestRef) {
                chestRef->Hide();
            }
        });
        engine::async::Task<std::size_t> over = engine::async::WhenAny(
            cube->WaitForAnimationOver(), engine::async::Delay(kMaxWaitSeconds, token));
        co_await over;
        if (!self || token.IsCancellationRequested()) {
            co_return;
        }
    } else if (RewardAnimator* chest = _rewardAnimator.Get()) {
        chest->Hide();
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        // The id is sent as a 32-bit integer, so listeners have to read it as that type.
        bus->DispatchEvent(GameEvent::DiceUnlocked, static_cast<std::int32_t>(dice->Id));
    }
}

// Brings in the title and then the button, each growing from zero to full size. Append makes the
// button start after the title is done; a missing one is skipped and takes no time.
void BattleEndRewardPanel::ShowTitleAndButton() {
    engine::tween::Sequence grow = engine::tween::CreateSequence();
    for (engine::Transform* t :
         {_tittle.Get(), _pickUpButton.Get() != nullptr ? &_pickUpButton->transform() : nullptr}) {
        if (t == nullptr) {
            continue;
        }
        // Awake and PickUp leave both objects inactive, so they must be switched on before they
        // can be seen growing.
        t->gameObject().SetActive(true);
        t->SetLocalScale(glm::vec3(0.0f));
        grow.Append(engine::tween::ScaleTo(*t, 1.0f, _scaleDuration).SetEase(engine::tween::Ease::OutBack));
    }
    grow.SetLink(gameObject());
}

// Clears the last added value of the resource behind each dice the player owns. A dice unlocked in
// this showing counts as owned, because UnlockDice has already saved it. If any of the three
// collaborators is missing, nothing is reset.
void BattleEndRewardPanel::ResetOwnedDiceChanges() {
    if (_resourceController == nullptr || _diceConfigsController == nullptr || _playerSave == nullptr) {
        return;
    }
    for (const auto& data : _diceConfigsController->DiceConfigsDatas()) {
        if (!_playerSave->HasDice(data.Id())) {
            continue;
        }
        // An owned dice without a current config has no resource type to look up and is passed
        // over.
        if (auto config = _diceConfigsController->GetCurrentDiceConfigById(data.Id())) {
            _resourceController->ResetLastEddedValue(config->TypeResource());
        }
    }
}

// Sends the restart request once per showing: _ended blocks repeats until OnShow clears it. The
// counter goes up even when there is no bus to send on.
void BattleEndRewardPanel::RequestRestart() {
    if (_ended) {
        return;
    }
    _ended = true;
    ++_restarts;
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->DispatchEvent(GameEvent::RoundRequestRestart);
    }
}

void BattleEndRewardPanel::PickUp() {
    // A press counts only after the chest sequence is over and before a restart has been
    // requested, so a double press has no further effect.
    if (_ended || _chestSequenceRunning) {
        return;
    }
    if (engine::Transform* title = _tittle.Get()) {
        title->gameObject().SetActive(false);
    }
    if (engine::ui::Button* button = _pickUpButton.Get()) {
        button->gameObject().SetActive(false);
    }
    if (RewardCubeAnimator* cube = _rewardCubeAnimator.Get()) {
        cube->HideAnimator();
    }
    // The resource values are cleared before the restart event goes out, so the next round does
    // not begin with this round's additions.
    ResetOwnedDiceChanges();
    RequestRestart();
}

}  // namespace Velto::Runeclash::UI
