/*
 * Maps a wave count to a chest index by comparing it with two rounded-up fractions of the total
 * and with the total itself.
 */
#include "game/RoundReward/RewardChestCalculator.h"

#include <cmath>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::RoundReward {

RewardChestCalculator::RewardChestCalculator(RoundRewardConfig* roundRewardConfig)
    : _roundRewardConfig(roundRewardConfig) {
    if (roundRewardConfig == nullptr) {
        throw engine::di::ArgumentNullException("roundRewardConfig");
    }
}

int RewardChestCalculator::GetChestIndex(int killWaveCount, int allCountWave) const {
    const float all = static_cast<float>(allCountWave);
    // Three waves give limits 1 and 2, so each count from 0 to 3 has its own chest; a single wave
    // gives 1 and 1, leaving just chests 0 and 3.
    const int a = static_cast<int>(std::ceil(all * 0.33f));
    const int b = static_cast<int>(std::ceil(all * 0.66f));
    if (killWaveCount < a) {
        return 0;
    }
    if (killWaveCount < b) {
        return 1;
    }
    return killWaveCount >= allCountWave ? 3 : 2;
}

}  // namespace Velto::Velto_Runeclash::RoundReward
