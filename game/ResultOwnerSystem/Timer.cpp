#include "game/ResultOwnerSystem/Timer.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"

namespace ResultOwnerSystem {

Timer::Timer(float cooldown) : _cooldown(cooldown) {}

Timer::~Timer() {
    Cancel();
}

void Timer::Activate() {
    _isActive = true;
    _estimateChanged.Invoke(_currentCooldown);
    if (!_running) {
        Countdown().Forget();
    }
}

void Timer::StartTimer() {
    _isWorked = true;
    _timeStarted.Invoke();
}

void Timer::SetCooldown(float cooldown) {
    _cooldown = cooldown;
    _estimateChanged.Invoke(_currentCooldown);
}

void Timer::Cancel() {
    _isActive = false;
    // The countdown ends inside this call, while the timer is still whole.
    _cancellationTokenSource.CancelNow();
}

engine::async::Task<> Timer::Countdown() {
    const engine::async::CancellationToken token = _cancellationTokenSource.Token();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    _running = true;
    try {
        while (_isActive) {
            if (_isWorked) {
                if (_currentCooldown <= 0.0f) {
                    _isWorked = false;
                    _timeEnded.Invoke();
                } else {
                    _currentCooldown -= engine::Time::deltaTime();
                }
            }
            _estimateChanged.Invoke(_currentCooldown);
            co_await engine::async::AwaitNextFrame(token);
        }
    } catch (const engine::async::OperationCanceledException&) {
        // Cancelled by Cancel (the holder is going): ends here, like a deactivated countdown.
    }
    _running = false;
}

}  // namespace ResultOwnerSystem
