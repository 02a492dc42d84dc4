#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}
class TimeScaleHandler;

// The one owner of the engine's time scale and fixed physics step in the game scene. It sets them from round
// events only: the remote speed factor at round start, times the chosen battle speed; 0 (with a fixed step
// of 1000 s, so that no physics step runs) while any pause is held; back to 1 at round end. Every change is
// a 0.1 s tween in real time, so it also completes while the game is paused.
// A start, speed, end or countdown change that comes while a pause is held is only stored and applies at the
// last release, so a paused battle stays at 0. A factor (remote or announced) that is not finite or lies
// outside (0, 100] counts as 1. The normal fixed step is the world's configured one, whatever the engine's
// step is at wake (1000 s after a reload while paused); destroying the controller kills its tweens and puts
// the scale back to 1 and that step, so the next scene does not start frozen.
class BusEventsTimeController : public engine::Component, public engine::di::IInjectable {
public:
    // Runs the injection method below (its collaborators are complete only in the source).
    void InjectFrom(engine::di::Container& container) override;

    static constexpr float kPauseTimeScale = 0.0f;
    static constexpr float kPausedFixedDeltaTime = 1000.0f;
    static constexpr float kAnimDur = 0.1f;

    // Either may be missing: no bus means no round events, no countdown no TimeEnded.
    void Construct(Velto::GlobalGameEventBus* eventBus, TimeScaleHandler* timeScaleHandler);

    // Reads the world's configured fixed step and the remote speed factor, and subscribes.
    void Awake() override;
    void OnDestroy() override;

    static constexpr float kMaxFactor = 100.0f;
    // The factor itself when finite and in (0, kMaxFactor]; 1 otherwise.
    static float SafeFactor(float factor);

    int PauseRequests() const { return _pauseRequests; }
    // The round's time scale without pauses.
    float CurrentTimeScale() const { return _currentTimeScale; }
    float RemoteMultiplierTime() const { return _remoteMultiplierTime; }
    float OrigFixedDeltaTime() const { return _origFixedDeltaTime; }

private:
    void OnRoundStarted(Velto::GameEvent e, const std::any& payload);
    void OnRoundTimeSpeedReceived(Velto::GameEvent e, const std::any& payload);
    void OnRoundPauseSet(Velto::GameEvent e, const std::any& payload);
    void OnRoundEnded(Velto::GameEvent e, const std::any& payload);
    void OnTimeEnded();

    // A new round time scale: stored, and animated to with the normal fixed step.
    void SetRoundTimeScale(float timeScale);
    void AnimateTo(float timeScale, float fixedDeltaTime);
    void Unsubscribe();

    float _origTimeScale = 1.0f;
    float _origFixedDeltaTime = 0.02f;
    float _currentTimeScale = 1.0f;
    float _remoteMultiplierTime = 1.0f;
    int _pauseRequests = 0;
    engine::tween::Tween _tweenTime;
    engine::tween::Tween _tweenFixedTime;

    Velto::GlobalGameEventBus* _eventBus = nullptr;
    TimeScaleHandler* _timeScaleHandler = nullptr;
    bool _subscribed = false;
    engine::EventHandlerId _timeEndedHandler = 0;
};
