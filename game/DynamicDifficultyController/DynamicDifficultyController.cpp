/*
 * Adjusts a saved difficulty modifier from round results heard on the event bus. The start of a
 * round clears the revive mark, counts an attempt and notes the level; a revive reward during the
 * round sets the mark; the end of the round weighs all three and writes the modifier to the
 * settings. Inject has to run before SetRewardAdvertising, because it begins by dropping the
 * former subscriptions, the advertising one included.
 */
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"

#include "engine/di/Container.h"

#include <variant>

#include "game/Data/PlayerSave.h"
#include "game/GameSettings.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/ads/ZerboRewardInterHandler.h"

void DynamicDifficultyController::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
    // The advertising wrapper is optional: without a registration the controller still works, but
    // no round is ever marked as revived through it.
    if (container.HasRegistration<Velto::ZerboRewardInterHandler>()) {
        SetRewardAdvertising(&container.Resolve<Velto::ZerboRewardInterHandler>());
    }
}

void DynamicDifficultyController::Inject(GameSettings* gameSettings, Velto::GlobalGameEventBus* eventBus,
                                         Velto::Runeclash::Data::PlayerSave* playerSave) {
    // Uses the old bus pointer, so it must precede the assignments below; otherwise a second
    // injection would leave handlers on the former bus.
    Unsubscribe();
    _gameSettings = gameSettings;
    _eventBus = eventBus;
    _playerSave = playerSave;
    _difficultyModifier = 0;
    if (_gameSettings != nullptr) {
        if (const auto value = _gameSettings->TryGetParam(kDifficultyModifierParam)) {
            // A missing parameter or one of another type leaves the modifier at 0.
            if (const int* modifier = std::get_if<int>(&*value)) {
                _difficultyModifier = *modifier;
            }
        }
    }
    _useReviveReward = false;
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(Velto::GameEvent::RoundEnded, this,
                               &DynamicDifficultyController::OnRoundEnded);
        _eventBus->SubscribeTo(Velto::GameEvent::RoundStarted, this,
                               &DynamicDifficultyController::OnRoundStarted);
    }
}

void DynamicDifficultyController::SetRewardAdvertising(Velto::ZerboRewardInterHandler* advertising) {
    // The wrapper may be destroyed before this controller, leaving a dangling pointer. The weak
    // life token tells whether it still exists, and the handler is removed only then.
    if (_rewardAdvertising != nullptr && !_rewardAdvertisingLife.expired()) {
        _rewardAdvertising->RewardReceived().Remove(_rewardHandler);
    }
    _rewardAdvertising = advertising;
    _rewardAdvertisingLife.reset();
    if (_rewardAdvertising != nullptr) {
        _rewardAdvertisingLife = _rewardAdvertising->LifeToken();
        _rewardHandler = _rewardAdvertising->RewardReceived().Add(
            [this](const Velto::ZerboRewardInterHandler::RewardRecord& reward,
                   const Velto::ZerboRewardInterHandler::AdRecord& /*ad*/) {
                // RewardReceived reports rewards of other placements too, so the placement is
                // checked before the round is marked.
                if (_rewardAdvertising->CheckPlacement(reward, Velto::AdsType::RevivePlayer)) {
                    OnReviveRewardReceived();
                }
            });
    }
}

void DynamicDifficultyController::OnRoundStarted(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _useReviveReward = false;
    ++_attempt;
    // Noted at the start, so the result is judged by the level that was played even if the save
    // has moved on by the time the round ends.
    _currentLevel = _playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0;
}

void DynamicDifficultyController::OnRoundEnded(Velto::GameEvent /*e*/, const std::any& payload) {
    // The pointer form of any_cast gives null instead of throwing, so a payload that is not a bool
    // counts as a loss.
    const bool* isWin = std::any_cast<bool>(&payload);
    const bool win = isWin != nullptr && *isWin;
    const int level = _currentLevel;
    // Below the enabling level the modifier stays as it is. Losses still add up in _attempt, which
    // only a win sets back to 0.
    if (level < _levelEnableLogic) {
        if (win) {
            _attempt = 0;
        }
    } else if (level == _levelEnableLogic) {
        // At this level the number of attempts does not matter: two losses and then a win without
        // a revive change the modifier by -2 + 1 = -1.
        if (win) {
            if (!_useReviveReward) {
                ++_difficultyModifier;
            }
            _attempt = 0;
        } else {
            --_difficultyModifier;
        }
    } else {
        if (win) {
            // _attempt is 1 only when no loss came since the last win. A loss followed by a win
            // therefore ends at -1, as the win on attempt 2 adds nothing.
            if (_attempt == 1 && !_useReviveReward) {
                ++_difficultyModifier;
            }
            _attempt = 0;
        } else {
            --_difficultyModifier;
        }
    }
    // Runs after every round, even when the modifier has not changed, and SetParam saves the whole
    // settings record each time.
    if (_gameSettings != nullptr) {
        _gameSettings->SetParam(kDifficultyModifierParam, _difficultyModifier);
    }
}

void DynamicDifficultyController::Unsubscribe() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundEnded, this,
                                   &DynamicDifficultyController::OnRoundEnded);
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundStarted, this,
                                   &DynamicDifficultyController::OnRoundStarted);
    }
    // Passing null removes the reward handler, whose lambda captures this and must not outlive the
    // controller.
    SetRewardAdvertising(nullptr);
}

void DynamicDifficultyController::OnDestroy() {
    Singleton<DynamicDifficultyController>::OnDestroy();
    Unsubscribe();
}
