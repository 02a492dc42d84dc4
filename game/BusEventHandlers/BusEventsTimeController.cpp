/*
 * Drives the engine's time scale and fixed step from round events. Each event that changes the
 * speed goes through SetRoundTimeScale, which remembers the wanted scale and animates to it unless
 * a pause is held. Pauses are counted, and the last release returns to the remembered scale. Awake
 * has to run first, because it records the fixed step to return to and the remote multiplier used
 * by the later calculations.
 */
#include "game/BusEventHandlers/BusEventsTimeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Core/TimeScaleHandler.h"
#include "game/DVR.h"
#include "game/Utils/GlobalGameEventBus.h"

using Velto::GameEvent;

void BusEventsTimeController::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void BusEventsTimeController::Construct(Velto::GlobalGameEventBus* eventBus,
                                        TimeScaleHandler* timeScaleHandler) {
    _eventBus = eventBus;
    _timeScaleHandler = timeScaleHandler;
}

void BusEventsTimeController::Awake() {
    // Not the engine's current step: a reload while paused wakes with 1000 s there.
    _origFixedDeltaTime = engine::World::Current().options().fixedDeltaTime;
    // Read once at wake, so a later change of the remote value takes effect only at the next
    // Awake.
    _remoteMultiplierTime = SafeFactor(static_cast<float>(DVR::SpeedMultiplier().Value()));
    Unsubscribe();
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &BusEventsTimeController::OnRoundStarted);
        _eventBus->SubscribeTo(GameEvent::RoundTimeSpeedReceived, this,
                               &BusEventsTimeController::OnRoundTimeSpeedReceived);
        _eventBus->SubscribeTo(GameEvent::RoundPauseSet, this, &BusEventsTimeController::OnRoundPauseSet);
        _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &BusEventsTimeController::OnRoundEnded);
    }
    if (_timeScaleHandler != nullptr) {
        _timeEndedHandler = _timeScaleHandler->TimeEnded().Add([this] { OnTimeEnded(); });
    }
    _subscribed = true;
}

void BusEventsTimeController::OnDestroy() {
    Unsubscribe();
    // The tweens are stopped before the restore below, since a running one would go on writing its
    // own values over it.
    _tweenTime.Kill();
    _tweenFixedTime.Kill();
    // The time settings are touched only while a world exists; during its teardown there may be
    // none.
    if (engine::World::TryCurrent() != nullptr) {
        engine::Time::SetTimeScale(_origTimeScale);
        engine::Time::SetFixedDeltaTime(_origFixedDeltaTime);
    }
}

float BusEventsTimeController::SafeFactor(float factor) {
    // Unusable factors become 1 and are not clamped: NaN, infinity, 0, a negative number or
    // anything above kMaxFactor all mean normal speed. This keeps a bad remote value from stopping
    // or reversing the round.
    return (std::isfinite(factor) && factor > 0.0f && factor <= kMaxFactor) ? factor : 1.0f;
}

void BusEventsTimeController::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &BusEventsTimeController::OnRoundStarted);
        _eventBus->UnsubscribeFrom(GameEvent::RoundTimeSpeedReceived, this,
                                   &BusEventsTimeController::OnRoundTimeSpeedReceived);
        _eventBus->UnsubscribeFrom(GameEvent::RoundPauseSet, this, &BusEventsTimeController::OnRoundPauseSet);
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &BusEventsTimeController::OnRoundEnded);
    }
    if (_timeScaleHandler != nullptr) {
        _timeScaleHandler->TimeEnded().Remove(_timeEndedHandler);
    }
    _timeEndedHandler = 0;
    _subscribed = false;
}

void BusEventsTimeController::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    SetRoundTimeScale(_origTimeScale * _remoteMultiplierTime);
}

void BusEventsTimeController::OnRoundTimeSpeedReceived(GameEvent /*e*/, const std::any& payload) {
    // A payload that is not a float, or not a usable factor, counts as the normal speed.
    const float* factor = std::any_cast<float>(&payload);
    // The factors multiply. With an original scale of 1, a remote multiplier of 1.5 and a received
    // factor of 2, the round runs at 3.
    SetRoundTimeScale(_remoteMultiplierTime * _origTimeScale *
                      SafeFactor(factor != nullptr ? *factor : 1.0f));
}

void BusEventsTimeController::OnRoundPauseSet(GameEvent /*e*/, const std::any& payload) {
    const bool* flag = std::any_cast<bool>(&payload);
    // A payload that is not a bool counts as a release.
    const bool paused = flag != nullptr && *flag;
    // Overlapping pauses nest: requests of true, true, false, false give counts of 1, 2, 1, 0, so
    // time stops at the first and resumes at the fourth. A release too many gives -1, which is
    // stored as 0 so that the next pause still works.
    const int n = _pauseRequests + (paused ? 1 : -1);
    _pauseRequests = std::max(n, 0);
    if (paused && _pauseRequests == 1) {
        AnimateTo(kPauseTimeScale, kPausedFixedDeltaTime);
    } else if (!paused && n <= 0) {
        AnimateTo(_currentTimeScale, _origFixedDeltaTime);
    }
}

void BusEventsTimeController::OnRoundEnded(GameEvent /*e*/, const std::any& /*payload*/) {
    // The remote multiplier applies only while a round runs, so it is left out here.
    SetRoundTimeScale(_origTimeScale);
}

void BusEventsTimeController::OnTimeEnded() {
    // Drops any received speed factor but keeps the remote multiplier, as at the start of a round.
    SetRoundTimeScale(_origTimeScale * _remoteMultiplierTime);
}

void BusEventsTimeController::SetRoundTimeScale(float timeScale) {
    _currentTimeScale = timeScale;
    // Under a pause the new scale waits for the last release.
    if (_pauseRequests > 0) {
        return;
    }
    AnimateTo(_currentTimeScale, _origFixedDeltaTime);
}

// Replaces whatever animation is running, so that two tweens never write the same setting. The new
// ones start from the current values, which lets a pause released halfway turn back without a
// jump.
void BusEventsTimeController::AnimateTo(float timeScale, float fixedDeltaTime) {
    if (_tweenTime.IsPlaying()) {
        _tweenTime.Kill();
    }
    if (_tweenFixedTime.IsPlaying()) {
        _tweenFixedTime.Kill();
    }
    _tweenTime = engine::tween::To<float>([] { return engine::Time::timeScale(); },
                                          [](const float& value) { engine::Time::SetTimeScale(value); },
                                          timeScale, kAnimDur);
    // The tween's last step lands a rounding error off a large start (1000 s to 0.02 s); end exactly.
    _tweenTime.SetUpdate(true).OnComplete([timeScale] { engine::Time::SetTimeScale(timeScale); });
    _tweenFixedTime = engine::tween::To<float>(
        [] { return engine::Time::fixedDeltaTime(); },
        [](const float& value) { engine::Time::SetFixedDeltaTime(value); }, fixedDeltaTime, kAnimDur);
    _tweenFixedTime.SetUpdate(true).OnComplete(
        [fixedDeltaTime] { engine::Time::SetFixedDeltaTime(fixedDeltaTime); });
}
