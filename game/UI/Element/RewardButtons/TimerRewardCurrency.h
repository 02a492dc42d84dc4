#pragma once

#include "engine/core/Event.h"
#include "engine/core/IWallClock.h"
#include "game/Data/TimerType.h"
#include "game/UI/RewardTimer/ITimerRewardCurrency.h"
#include "game/UI/SpellBook/IFreeSkillTimer.h"

namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Runeclash::UI {

// The saved real-time cool-down of a timed reward (free gems, free skill). The end time is a UTC moment in
// the save, so it holds across restarts and a change of time zone; moving the device clock moves the
// remaining time with it, unbounded by the cool-down. Timer is the seconds left: positive while cooling
// down, 0 when no cool-down was ever saved, negative once the end time has passed.
//
// The screen shell advances it (Update, with the frame's real time) and the spell book's free skill takes it
// (IsReady while no cool-down runs; Take starts one).
class TimerRewardCurrency final : public ITimerRewardCurrency, public IFreeSkillTimer {
public:
    // The profile's reward-timer reads should use the same clock (PlayerSave::SetClock), as they both do by
    // default. Throws ArgumentNullException naming "playerSave" or "clock"; std::invalid_argument for a
    // negative cool-down.
    TimerRewardCurrency(float cooldownMinutes, Data::PlayerSave* playerSave, TimerType type,
                        const engine::IWallClock* clock);

    float Timer() const { return _timer; }
    TimerType Type() const { return _type; }
    float CooldownMinutes() const { return _cooldown; }

    // Timer reloaded from the save.
    void SetTime();
    // The seconds from now until the saved end time.
    float GetTime() const;
    // Saves the end time: now plus the cool-down.
    void StartTimer();
    // Called every frame by the owner with the frame's real (unscaled) time, so it runs on while the game
    // is paused: while Timer > 0 it counts down, otherwise it is reloaded from the save.
    void Tick(float realDeltaTime);

    // Tick with the frame's unscaled time.
    void Update() override;
    bool IsReady() const override { return _timer <= 0.0f; }
    // Starts the cool-down at once (a second Take in the same frame finds it running).
    void Take() override;
    // Raised when IsReady changes.
    engine::Event<>& ReadyChangedEvent() override { return _readyChanged; }

private:
    Data::PlayerSave* _playerSave;
    float _cooldown;
    TimerType _type;
    const engine::IWallClock* _clock;
    float _timer = 0.0f;
    engine::Event<> _readyChanged;
};

}  // namespace Velto::Runeclash::UI
