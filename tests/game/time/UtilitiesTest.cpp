/*
 * Covers small helpers for number and time texts, string splitting and random choice. The text
 * helpers run through tables of inputs and expected results. The chance helpers take their
 * generator as an argument, so a fixed seed makes a run repeatable, and the comparison with the
 * chance can also be tested without any draw.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/Core/Extension/ExtensionTimer.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Utils/PercentageCalculator.h"

namespace {

struct FormatCase {
    std::int32_t n;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// Digits are dropped, so an amount never looks larger than it is: 1999 shows as 1.99K, not 2K.
TEST_P(FormatNumberTest, ShortFormCutsOffInsteadOfRounding) {
    EXPECT_EQ(StringExtension::FormatNumber(GetParam().n), GetParam().text);
}

// From 1000 up at most three digits are kept, so 10999 loses its second decimal and 999999 stays
// at 999K. Trailing zeros go as well: 1005 would be 1.00K and becomes 1K. Negative amounts stay as
// they are, and the last case is the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumberTest,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{-1500, "-1500"}, FormatCase{999, "999"},
                      FormatCase{1000, "1K"}, FormatCase{1005, "1K"}, FormatCase{1010, "1.01K"},
                      FormatCase{1999, "1.99K"}, FormatCase{9999, "9.99K"}, FormatCase{10000, "10K"},
                      FormatCase{10500, "10.5K"}, FormatCase{10999, "10.9K"}, FormatCase{100000, "100K"},
                      FormatCase{999999, "999K"}, FormatCase{1000000, "1M"}, FormatCase{1250000, "1.25M"},
                      FormatCase{12990000, "12.9M"}, FormatCase{999999999, "999M"},
                      FormatCase{1000000000, "1B"}, FormatCase{2147483647, "2.14B"}));

TEST(SplitStringTest, DropsEmptyParts) {
    using V = std::vector<std::string>;
    EXPECT_EQ(StringExtension::SplitString("0:1.0;1:1.0;;5:1.0;", ";"), (V{"0:1.0", "1:1.0", "5:1.0"}));
    // The separator is matched as a whole; four dashes are two separators with an empty part
    // between them.
    EXPECT_EQ(StringExtension::SplitString("a--b----c", "--"), (V{"a", "b", "c"}));
    EXPECT_EQ(StringExtension::SplitString("", ";"), V{});
    // Nothing but separators gives an empty list, while a text without one comes back whole below.
    EXPECT_EQ(StringExtension::SplitString(";;", ";"), V{});
    EXPECT_EQ(StringExtension::SplitString("abc", ";"), V{"abc"});
}

struct TimerCase {
    float seconds;
    const char* text;
};

class MinutesAndSecondsTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(MinutesAndSecondsTest, RoundsBothPartsDown) {
    EXPECT_EQ(ExtensionTimer::ConvertToMinutesAndSeconds(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, MinutesAndSecondsTest,
                         ::testing::Values(TimerCase{0.0f, "0:00"}, TimerCase{59.9f, "0:59"},
                                           TimerCase{60.0f, "1:00"}, TimerCase{125.7f, "2:05"},
                                           TimerCase{240.0f, "4:00"}, TimerCase{3600.5f, "60:00"}));

TEST(ChanceTest, ZeroSucceedsOnlyOnADrawOfExactlyZero) {
    EXPECT_TRUE(PercentageCalculator::IsChanceMet(0.0f, 0.0f));
    EXPECT_FALSE(PercentageCalculator::IsChanceMet(1e-7f, 0.0f));
    EXPECT_TRUE(PercentageCalculator::IsChanceMet(1.0f, 100.0f));
    // The draw times 100 is compared with the chance, equality included: 25 meets 25, while 25.01
    // does not.
    EXPECT_TRUE(PercentageCalculator::IsChanceMet(0.25f, 25.0f));
    EXPECT_FALSE(PercentageCalculator::IsChanceMet(0.2501f, 25.0f));
}

TEST(ChanceTest, HundredAlwaysSucceedsAndZeroPracticallyNever) {
    engine::Random random(42);
    int zeroHits = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(PercentageCalculator::CalculateChanceResponce(100.0f, random));
        // A draw of exactly 0 would still count as a hit; the fixed seed keeps the result the same
        // on each run.
        zeroHits += PercentageCalculator::CalculateChanceResponce(0.0f, random) ? 1 : 0;
    }
    EXPECT_EQ(zeroHits, 0);
}

TEST(ChanceTest, SameSeedGivesTheSameRolls) {
    engine::Random a(7);
    engine::Random b(7);
    for (int i = 0; i < 100; ++i) {
        // The generators stay in step as long as both calls draw equally often and from nothing
        // but the one passed in.
        ASSERT_EQ(PercentageCalculator::CalculateChanceResponce(30.0f, a),
                  PercentageCalculator::CalculateChanceResponce(30.0f, b));
    }
}

TEST(PercentageCalculatorTest, WeightsShareWithAHundredOfNothing) {
    // Weights 100 and 100 of a total of 300: index 0 up to 1/3, index 1 up to 2/3, beyond that none.
    const std::vector<float> variants{100.0f, 100.0f};
    engine::Random random(3);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int result = PercentageCalculator::Calculate(variants, random);
        // Also guards the array below: a result outside -1..1 would index past counts.
        ASSERT_GE(result, -1);
        ASSERT_LE(result, 1);
        // Shifted by one, so that -1, no choice, lands in slot 0.
        ++counts[result + 1];
    }
    for (const int count : counts) {
        // A third of 3000 is 1000 with a standard deviation of about 26, so 150 is a wide margin.
        EXPECT_NEAR(count, 1000, 150);
    }
}

TEST(PercentageCalculatorTest, VariantFallsBackToTheFirstIndex) {
    engine::Random random(5);
    // With no weight at all, the hundred of nothing makes up the whole total.
    const std::vector<float> none{0.0f, 0.0f};
    // Only an exact draw of 0 could pick index 0 through Calculate; after twenty misses the answer is 0.
    EXPECT_EQ(PercentageCalculator::CalculateVariant(none, random), 0);
    // Calculate reports an empty list as -1, unlike CalculateVariant, which turned its misses into
    // 0 above.
    EXPECT_EQ(PercentageCalculator::Calculate(std::vector<float>{}, random), -1);
    // A weight that dwarfs the hundred almost always wins at once.
    const std::vector<float> heavy{0.0f, 1e9f};
    // A single draw misses with a chance of about 100 in 1e9.
    EXPECT_EQ(PercentageCalculator::CalculateVariant(heavy, random), 1);
}

}  // namespace
