#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace Velto {

class ZerboRewardInterHandler;

// Paces interstitial advertisements. A timer of real time starts at CooldownInterstitial and runs down on
// every Update; a rewarded advertisement earned and then closed restarts it at
// CooldownInterstitialAfterReward, a closed interstitial at CooldownInterstitial; a failed one leaves it
// where it is. The game shows no interstitial: the entry completes at once, so awaiting it never delays the
// screen that asks (the card panel awaits it before a second pick in a round).
class ISController {
public:
    ISController() = default;
    virtual ~ISController();
    ISController(const ISController&) = delete;
    ISController& operator=(const ISController&) = delete;

    // Injection method: subscribes to the wrapper's four notices and starts the timer. Any may be missing (a
    // screen's test); without a balance the timer does not run.
    void Construct(Runeclash::Data::GameBalance* balance, ZerboRewardInterHandler* rewardHandler,
                   Runeclash::Data::PlayerSave* playerSave);
    // One frame: the timer loses the frame's real (unscaled) time while it runs and is above 0.
    void Update();
    // Removes the four subscriptions (also done when the controller goes).
    void OnDestroy();

    // Already complete; the source is the caller's, for the day a real interstitial can be cut short.
    // Virtual so that a screen's test can hold the entry open.
    virtual engine::async::Task<> TryShowInterstitial(engine::async::CancellationTokenSource& source);
    int Requests() const { return _requests; }

    // Whether an interstitial could be shown now: the timer below 0, the level past the spell book's opening,
    // monetisation on and the service holding one.
    bool CanShowInterstitial() const;
    float Timer() const { return _timer; }
    bool IsWork() const { return _isWork; }
    bool IsISShowed() const { return _isISShowed; }
    bool IsRewardGeted() const { return _isRewardGeted; }

protected:
    int _requests = 0;

private:
    Runeclash::Data::GameBalance* _balance = nullptr;
    ZerboRewardInterHandler* _rewardHandler = nullptr;
    Runeclash::Data::PlayerSave* _playerSave = nullptr;
    float _timer = 0.0f;
    bool _isWork = false;
    bool _isISShowed = false;
    bool _isRewardGeted = false;
    engine::EventHandlerId _closetHandler = 0;
    engine::EventHandlerId _receivedHandler = 0;
    engine::EventHandlerId _interstitialClosetHandler = 0;
    engine::EventHandlerId _interstitialErrorHandler = 0;
};

}  // namespace Velto
