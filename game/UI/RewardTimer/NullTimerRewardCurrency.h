#pragma once

#include "game/UI/RewardTimer/ITimerRewardCurrency.h"
#include "game/UI/RewardTimer/TimerRewardType.h"

namespace Velto::Runeclash::UI {

// A cool-down that never runs; it remembers what it was made with and counts the frames it was given.
class NullTimerRewardCurrency final : public ITimerRewardCurrency {
public:
    NullTimerRewardCurrency(float cooldownMinutes, TimerRewardType type)
        : _cooldownMinutes(cooldownMinutes), _type(type) {}

    void Update() override { ++_updates; }

    float CooldownMinutes() const { return _cooldownMinutes; }
    TimerRewardType Type() const { return _type; }
    int Updates() const { return _updates; }

private:
    float _cooldownMinutes;
    TimerRewardType _type;
    int _updates = 0;
};

}  // namespace Velto::Runeclash::UI
