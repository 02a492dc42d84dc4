#pragma once

#include "engine/di/Args.h"
#include "game/Configs/RoundRewardConfig.h"

namespace Velto::Velto_Runeclash::RoundReward {

// Which of the four chests a round earns from the waves it counted.
class RewardChestCalculator {
public:
    using Inject = engine::di::Args<RoundRewardConfig*>;

    // Throws ArgumentNullException("roundRewardConfig").
    explicit RewardChestCalculator(RoundRewardConfig* roundRewardConfig);

    // a = ceil(all x 0.33), b = ceil(all x 0.66) in single precision: 0 below a, 1 below b, 3 from all on,
    // else 2. Ten waves: limits 4 and 7.
    int GetChestIndex(int killWaveCount, int allCountWave) const;

private:
    RoundRewardConfig* _roundRewardConfig;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
