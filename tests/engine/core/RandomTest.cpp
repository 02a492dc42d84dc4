/*
 * Checks the random generator's integer, float and sphere draws at the ends of their ranges, and
 * that a seed or a saved state fixes the sequence. The extreme floats are too rare to wait for, so
 * WithFirstDraw builds a state that produces them on the next draw. The other tests use fixed
 * seeds, so a failure repeats on every run.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// A state whose next two draws make Value() return its top (or bottom) end.
Random WithFirstDraw(std::uint64_t firstDrawBits, bool wantOddSecond) {
    for (std::uint64_t s1 = 1; s1 < 1000; ++s1) {
        Random r;
        // The two state words add up to firstDrawBits whatever s1 is, with unsigned wrap-around.
        // This relies on the generator's output being that sum: the first draw stays fixed while
        // s1 varies the second.
        r.SetState({firstDrawBits - s1, s1});
        // The draws are tried on a copy, so the state returned still has both ahead of it.
        Random probe = r;
        probe.NextU64();
        if (((probe.NextU64() & 1u) != 0) == wantOddSecond) {
            return r;
        }
    }
    ADD_FAILURE() << "no state found";
    return Random();
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int min;
        int max;
    };
    for (const Case c :
         {Case{0, 2}, Case{-3, -1}, Case{5, 6}, Case{INT_MIN, INT_MIN + 2}, Case{INT_MAX - 2, INT_MAX}}) {
        Random r(42);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // 200 draws must hit every value: -3..-1 has to give both -3 and -2.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed integer range gives min back, while the float overload below accepts swapped
    // ends.
    EXPECT_EQ(r.Range(5, 3), 5);
    // The width here is 2^32 - 1, more than an int can hold.
    const int wide = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    // The top 24 bits of the first draw all set plus an odd second draw give exactly 1.
    Random top = WithFirstDraw(0xFFFFFF0000000000ull, true);
    EXPECT_EQ(top.Range(0.1f, 0.7f), 0.7f);
    Random bottom = WithFirstDraw(0x0000000000001234ull, false);
    EXPECT_EQ(bottom.Range(0.1f, 0.7f), 0.1f);
    Random notQuiteTop = WithFirstDraw(0xFFFFFF0000000000ull, false);
    EXPECT_LT(notQuiteTop.Value(), 1.0f);

    Random r(3);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(3.0f, -1.0f);  // swapped ends
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(RandomTest, InsideUnitSphereStaysInside) {
    Random r(9);
    float longest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        longest = std::max(longest, glm::length(r.InsideUnitSphere()));
    }
    EXPECT_LE(longest, 1.0f + 1e-6f);
    EXPECT_GT(longest, 0.9f);
}

TEST(RandomTest, SameSeedSameSequenceAndStateResumes) {
    Random a(77);
    Random b(77);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(a.NextU64(), b.NextU64());
    }
    const auto saved = a.State();
    const float next = a.Value();
    b.SetState(saved);
    EXPECT_EQ(b.Value(), next);
    // Reseeding drops all earlier progress.
    a.SetSeed(77);
    Random c(77);
    EXPECT_EQ(a.NextU64(), c.NextU64());
}

}  // namespace
