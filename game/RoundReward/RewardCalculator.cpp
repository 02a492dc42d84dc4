/*
 * Turns a currency's config row, the outcome and the wave count into one amount. Calculate draws
 * the random part, adds the base and the rounded wave bonus, then scales and rounds again, with
 * RoundHalfEven doing both roundings. Each calculator owns its generator, so the order of
 * Calculate calls decides which draw a currency gets.
 */
#include "game/RoundReward/RewardCalculator.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::RoundReward {

namespace {

constexpr std::uint64_t kStream = 0x2E3A2D5EEDC4E57ULL;

std::uint64_t SeedOfWorld() {
    engine::World* world = engine::World::TryCurrent();
    return (world != nullptr ? world->GetRandom().Seed() : 0) ^ kStream;
}

}  // namespace

RewardCalculator::RewardCalculator(RoundRewardConfig* roundRewardConfig)
    : _roundRewardConfig(roundRewardConfig), _random(SeedOfWorld()) {
    if (roundRewardConfig == nullptr) {
        throw engine::di::ArgumentNullException("roundRewardConfig");
    }
}

std::int64_t RewardCalculator::RoundHalfEven(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // INT_MAX becomes 2147483648 as a float, so the comparison has to include equality to catch
    // the first value an int cannot hold.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    const float floor = std::floor(value);
    const float diff = value - floor;
    auto result = static_cast<std::int64_t>(floor);
    // 2.5 has an even floor and stays 2, while 3.5 goes to 4; -2.5 has floor -3, which is odd, and
    // goes to -2.
    if (diff > 0.5f || (diff == 0.5f && (result % 2) != 0)) {
        ++result;
    }
    return result;
}

int RewardCalculator::Calculate(Skills::TypeResource type, bool isWin, int killWaveCount, float modifier) {
    const CurrencyRewardData* row = _roundRewardConfig->GetData(type);
    if (row == nullptr) {
        throw std::out_of_range("The round rewards hold no row for currency " +
                                std::to_string(static_cast<int>(type)));
    }
    // Drawn ahead of the zero-base exit, so that exit does not shift the draws of later calls.
    const int add = _random.Range(row->RandomAdd.x, row->RandomAdd.y);
    const int base = isWin ? row->MinWinReward : row->MinLoseReward;
    if (base == 0) {
        return 0;
    }
    const float killProduct = row->RewardKillWave * static_cast<float>(killWaveCount);
    const std::int64_t kill = RoundHalfEven(killProduct);
    const std::int64_t sum = static_cast<std::int64_t>(add) + base + kill;
    // With add 3, base 10 and a wave product of 2.5, kill is 2 and sum 15; a modifier of 1.5 gives
    // 22.5, which rounds to 22.
    const float amount = static_cast<float>(sum) * modifier;
    const std::int64_t rounded = RoundHalfEven(amount);
    if (rounded < 0) {
        return 0;
    }
    return rounded > INT_MAX ? INT_MAX : static_cast<int>(rounded);
}

}  // namespace Velto::Velto_Runeclash::RoundReward
