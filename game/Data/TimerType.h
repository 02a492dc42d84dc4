#pragma once

namespace Velto {

// The timed rewards whose cool-down end times the profile saves.
enum class TimerType {
    None = 0,
    RewardGems = 1,
    RewardSkill = 2,
};

}  // namespace Velto
