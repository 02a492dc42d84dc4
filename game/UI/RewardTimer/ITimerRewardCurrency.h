#pragma once

namespace Velto::Runeclash::UI {

// A free reward's cool-down that runs on real time; the screen shell advances it every frame. The timer
// itself belongs to the reward buttons; until they exist the shell holds a NullTimerRewardCurrency.
class ITimerRewardCurrency {
public:
    virtual ~ITimerRewardCurrency() = default;
    virtual void Update() = 0;
};

}  // namespace Velto::Runeclash::UI
