#pragma once

#include <cstdint>

namespace Velto::Runeclash::UI {

// Which free reward a real-time cool-down belongs to.
enum class TimerRewardType : std::int32_t {
    RewardGems = 1,
    RewardSkill = 2,
};

}  // namespace Velto::Runeclash::UI
