/*
 * Keeps a cool-down as an end time in the player's save and a local count of the seconds left.
 * StartTimer writes the save, SetTime reads it back, and Tick counts down between reads. Tick and
 * Take raise the change event when readiness flips.
 */
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/ArgumentNullException.h"
#include "game/Data/PlayerSave.h"

namespace Velto::Runeclash::UI {

TimerRewardCurrency::TimerRewardCurrency(float cooldownMinutes, Data::PlayerSave* playerSave, TimerType type,
                                         const engine::IWallClock* clock)
    : _playerSave(playerSave), _cooldown(cooldownMinutes), _type(type), _clock(clock) {
    if (playerSave == nullptr) {
        throw engine::di::ArgumentNullException("playerSave");
    }
    if (clock == nullptr) {
        throw engine::di::ArgumentNullException("clock");
    }
    // The negated comparison also rejects NaN, which fails every ordered comparison; infinity is
    // caught by the second test.
    if (!(cooldownMinutes >= 0.0f) || !std::isfinite(cooldownMinutes)) {
        throw std::invalid_argument("A reward cool-down must be a number of minutes from 0, not " +
                                    std::to_string(cooldownMinutes));
    }
}

void TimerRewardCurrency::SetTime() {
    _timer = GetTime();
}

float TimerRewardCurrency::GetTime() const {
    return _playerSave->GetRewardTimer(_type);
}

void TimerRewardCurrency::StartTimer() {
    const auto cooldown = std::chrono::duration_cast<engine::IWallClock::TimePoint::duration>(
        std::chrono::duration<double>(static_cast<double>(_cooldown) * 60.0));
    _playerSave->SetRewardGemsTimer(_clock->UtcNow() + cooldown, _type);
}

void TimerRewardCurrency::Tick(float realDeltaTime) {
    const bool wasReady = IsReady();
    // With 0.01 s left, a 0.016 s frame gives about -0.006 and raises the event; the next Tick
    // reloads from the save.
    if (_timer > 0.0f) {
        _timer -= realDeltaTime;
    } else {
        SetTime();
    }
    if (IsReady() != wasReady) {
        _readyChanged.Invoke();
    }
}

void TimerRewardCurrency::Update() {
    Tick(engine::Time::unscaledDeltaTime());
}

void TimerRewardCurrency::Take() {
    const bool wasReady = IsReady();
    StartTimer();
    // The reload must follow StartTimer, since it reads the end time just saved.
    SetTime();
    if (IsReady() != wasReady) {
        _readyChanged.Invoke();
    }
}

}  // namespace Velto::Runeclash::UI
