/*
 * Turns percentages and weight lists into random outcomes. The forms without a generator pass the
 * current world's one to the forms that take it, so the rules exist once. Calculate makes one
 * weighted draw that may miss, and CalculateVariant repeats it until something is picked or the
 * tries run out.
 */
#include "game/Utils/PercentageCalculator.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

bool PercentageCalculator::CalculateChanceResponce(float responsePercentage) {
    return CalculateChanceResponce(responsePercentage, engine::World::Current().GetRandom());
}

bool PercentageCalculator::CalculateChanceResponce(float responsePercentage, engine::Random& random) {
    return IsChanceMet(random.Range(0.0f, 1.0f), responsePercentage);
}

bool PercentageCalculator::IsChanceMet(float draw, float responsePercentage) {
    // The bound is inclusive: 25 passes a draw of 0.25, and 100 passes every draw up to 1.
    return draw <= responsePercentage / 100.0f;
}

int PercentageCalculator::Calculate(std::span<const float> variants) {
    return Calculate(variants, engine::World::Current().GetRandom());
}

int PercentageCalculator::Calculate(std::span<const float> variants, engine::Random& random) {
    const float r = random.Range(0.0f, 1.0f);
    // Starting at 100 leaves room for a miss. Weights {50, 50} total 200, so their running shares
    // are 0.25 and 0.5: a draw of 0.3 picks index 1, and a draw above 0.5 gives -1.
    float total = 100.0f;
    for (const float weight : variants) {
        total += weight;
    }
    float running = 0.0f;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        running += variants[i] / total;
        if (r <= running) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PercentageCalculator::CalculateVariant(std::span<const float> variants) {
    return CalculateVariant(variants, engine::World::Current().GetRandom());
}

int PercentageCalculator::CalculateVariant(std::span<const float> variants, engine::Random& random) {
    for (int attempt = 0; attempt < _attemptsCount; ++attempt) {
        const int result = Calculate(variants, random);
        if (result != -1) {
            return result;
        }
    }
    // Index 0 is also the result for an empty list, so a caller must check the size before
    // indexing with it.
    return 0;
}
