#pragma once

#include <cstdint>

namespace Velto {

// The kind of a rewarded advertisement; the advertising wrapper maps each to its placement name. None has no
// placement.
enum class AdsType : std::int32_t {
    None = 0,
    TakeAllCards = 1,
    RerollCards = 2,
    TimeSpeed = 3,
    IncreasedRewardWin = 4,
    IncreasedRewardLose = 5,
    RevivePlayer = 6,
    RewardCurrency = 7,
    Skill = 8,
    RewardUpgradeCubeBlue = 9,
    RewardUpgradeCubeGreen = 10,
    RewardUpgradeCubePurple = 11,
    RewardUpgradeCubeYellow = 12,
};

}  // namespace Velto
