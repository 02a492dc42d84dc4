/*
 * Keeps a countdown between interstitials and answers whether one could be shown now. Construct
 * subscribes to the reward handler's events and starts the countdown, Update lowers it, and the
 * event callbacks restart it. The callbacks capture this, so OnDestroy has to remove them while
 * the reward handler is still alive.
 */
#include "game/Core/ISController.h"

#include "engine/core/Time.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/ads/ZerboRewardInterHandler.h"

namespace Velto {

namespace {

// Without a balance or its monetization section, the cooldown comes from a default-constructed
// config, so callers need no null check.
float Cooldown(const Runeclash::Data::GameBalance* balance, bool afterReward) {
    if (balance == nullptr || !balance->MonetizationConfig) {
        const MonetizationConfig defaults;
        return afterReward ? defaults.CooldownInterstitialAfterReward : defaults.CooldownInterstitial;
    }
    return afterReward ? balance->MonetizationConfig->CooldownInterstitialAfterReward
                       : balance->MonetizationConfig->CooldownInterstitial;
}

}  // namespace

ISController::~ISController() {
    OnDestroy();
}

void ISController::Construct(Runeclash::Data::GameBalance* balance, ZerboRewardInterHandler* rewardHandler,
                             Runeclash::Data::PlayerSave* playerSave) {
    // Drops earlier subscriptions first: the stored ids belong to the old handler and would be
    // lost once overwritten.
    OnDestroy();
    _balance = balance;
    _rewardHandler = rewardHandler;
    _playerSave = playerSave;
    if (_rewardHandler != nullptr) {
        _closetHandler = _rewardHandler->RewardCloset().Add([this] {
            // Only a close that follows a received reward restarts the timer; clearing the flag
            // keeps one reward from counting for the next close.
            if (_isRewardGeted) {
                _isRewardGeted = false;
                _timer = Cooldown(_balance, true);
                _isWork = true;
            }
        });
        _receivedHandler = _rewardHandler->RewardReceived().Add(
            [this](const ZerboRewardInterHandler::RewardRecord&, const ZerboRewardInterHandler::AdRecord&) {
                _isRewardGeted = true;
            });
        _interstitialClosetHandler =
            _rewardHandler->InterstitialCloset().Add([this](const ZerboRewardInterHandler::AdRecord&) {
                _isISShowed = false;
                _timer = Cooldown(_balance, false);
                _isWork = true;
            });
        _interstitialErrorHandler = _rewardHandler->InterstitialClosetError().Add(
            [this](const ZerboRewardInterHandler::AdRecord&) { _isISShowed = false; });
    }
    _timer = Cooldown(_balance, false);
    _isWork = true;
}

void ISController::OnDestroy() {
    if (_rewardHandler == nullptr) {
        return;
    }
    _rewardHandler->RewardCloset().Remove(_closetHandler);
    _rewardHandler->RewardReceived().Remove(_receivedHandler);
    _rewardHandler->InterstitialCloset().Remove(_interstitialClosetHandler);
    _rewardHandler->InterstitialClosetError().Remove(_interstitialErrorHandler);
    // The null pointer marks the controller as unsubscribed, so a second call, such as the
    // destructor's, returns early.
    _rewardHandler = nullptr;
}

void ISController::Update() {
    // Stops once the timer is no longer above 0: 0.01 less a 0.016 frame leaves -0.006, which
    // stays until a restart.
    if (_isWork && _timer > 0.0f) {
        _timer -= engine::Time::unscaledDeltaTime();
    }
}

bool ISController::CanShowInterstitial() const {
    if (_timer >= 0.0f || _balance == nullptr || _playerSave == nullptr || _rewardHandler == nullptr) {
        return false;
    }
    // One is added to the saved level before comparing: with OpenSpellBookPanel at 5, saved level
    // 4 passes and 3 does not.
    return _playerSave->GetCurrentLevel() + 1 >= _balance->OpenSpellBookPanel && _balance->UseMonetization &&
           _rewardHandler->CheckInterstitialAvailable();
}

engine::async::Task<> ISController::TryShowInterstitial(engine::async::CancellationTokenSource& /*source*/) {
    ++_requests;
    return {};
}

}  // namespace Velto
