#pragma once

#include <span>

namespace engine {
class Random;
}

// The chance rolls of the skills. Without a generator the draws come from the current world's.
class PercentageCalculator {
public:
    static constexpr int _attemptsCount = 20;

    // True when a uniform draw from [0, 1] (both ends included) is at most responsePercentage / 100.
    static bool CalculateChanceResponce(float responsePercentage);
    static bool CalculateChanceResponce(float responsePercentage, engine::Random& random);
    // The rule on its own, for a given draw.
    static bool IsChanceMet(float draw, float responsePercentage);

    // The first index whose running share of the weights (each weight / (100 + their sum)) reaches a uniform
    // draw from [0, 1]; -1 when none does.
    static int Calculate(std::span<const float> variants);
    static int Calculate(std::span<const float> variants, engine::Random& random);
    // Up to 20 tries of Calculate; the first result other than -1, else 0.
    static int CalculateVariant(std::span<const float> variants);
    static int CalculateVariant(std::span<const float> variants, engine::Random& random);
};
