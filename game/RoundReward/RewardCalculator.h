#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/di/Args.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The round-end amount of one currency. Its generator is seeded from the world's seed on a stream of its
// own, so reward draws neither shift nor follow the battle's.
class RewardCalculator {
public:
    using Inject = engine::di::Args<RoundRewardConfig*>;

    // Throws ArgumentNullException("roundRewardConfig").
    explicit RewardCalculator(RoundRewardConfig* roundRewardConfig);

    // add (drawn first, always: a uniform int in [RandomAdd.x, RandomAdd.y)), then 0 when the outcome's base
    // is 0, else (add + base + round(RewardKillWave x killWaveCount)) x modifier rounded. Both products are
    // single precision and round halves to even. A currency without a row throws std::out_of_range. The
    // result is kept within 0 and the largest int.
    int Calculate(Skills::TypeResource type, bool isWin, int killWaveCount, float modifier);

    // Halves to the even neighbour, whatever the floating-point environment says; clamped to the int range.
    static std::int64_t RoundHalfEven(float value);

    engine::Random& GetRandom() { return _random; }

private:
    RoundRewardConfig* _roundRewardConfig;
    engine::Random _random;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
