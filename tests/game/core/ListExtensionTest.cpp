/*
 * Pins down helpers for standard containers: reading and removing elements at the ends, random
 * picks, a shuffle and a lookup of a key by its value. Random results are checked either by
 * frequency over many draws or against a second generator with the same seed. The second way also
 * fixes how many draws are made and in which order, so a change there breaks these tests even if
 * the results are just as random.
 */
#include "game/Core/Extension/ListExtension.h"

#include <array>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(ListExtension, PeekLastDequeueAndTrim) {
    std::vector<int> list{4, 2, 9, 2};
    const std::array<int, 3> array{1, 2, 3};
    EXPECT_EQ(ListExtension::Peek(list), 4);
    EXPECT_EQ(ListExtension::Last(array), 3);
    EXPECT_EQ(ListExtension::Dequeue(list), 4);
    EXPECT_EQ(list, (std::vector<int>{2, 9, 2}));
    // Trim reads the last value, 2, and erases the first element equal to it, so 2, 9, 2 becomes
    // 9, 2 and not 2, 9.
    EXPECT_EQ(ListExtension::Trim(list), 2) << "the last element's value";
    EXPECT_EQ(list, (std::vector<int>{9, 2})) << "its first equal element goes";
    EXPECT_EQ(ListExtension::Trim(list), 2);
    EXPECT_EQ(list, (std::vector<int>{9}));

    std::deque<std::string> queue{"a", "b"};
    EXPECT_EQ(ListExtension::Dequeue(queue), "a");
}

TEST(ListExtension, EmptyCollectionsAreOutOfRange) {
    engine::Random random(1);
    std::vector<int> empty;
    EXPECT_THROW(ListExtension::Peek(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::Last(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::Dequeue(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::Trim(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::GetRandomItem(empty, random), std::out_of_range);
    EXPECT_THROW(ListExtension::GetRandomItemExcept(empty, std::vector<int>{}, random), std::out_of_range);
    // This list is not empty, but both of its distinct values are excluded, which leaves nothing
    // to draw from.
    EXPECT_THROW(
        ListExtension::GetRandomItemExcept(std::vector<int>{1, 2, 1}, std::vector<int>{1, 2}, random),
        std::out_of_range);
}

TEST(ListExtension, GetRandomItemExceptPicksAmongDistinctElements) {
    engine::Random random(7);
    const std::vector<char> items{'a', 'a', 'b'};
    int a = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        a += ListExtension::GetRandomItemExcept(items, std::vector<char>{}, random) == 'a' ? 1 : 0;
    }
    // The tolerance is 200 around 2000. Weighting by occurrence would give about 2667 and fail.
    EXPECT_NEAR(a, kDraws / 2, kDraws / 20) << "a and b equally likely, though a is listed twice";

    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListExtension::GetRandomItemExcept(items, std::array<char, 1>{'a'}, random), 'b');
    }
}

TEST(ListExtension, GetRandomItemDrawsOneIndexBelowTheCount) {
    engine::Random random(3);
    engine::Random expected(3);
    const std::array<int, 5> items{10, 11, 12, 13, 14};
    for (int i = 0; i < 10; ++i) {
        // The generators stay in step only if each pick makes the same single draw. The upper
        // bound is exclusive, since index 5 would lie past the end.
        EXPECT_EQ(ListExtension::GetRandomItem(items, random), items[expected.Range(0, 5)]);
    }
}

// The draws of the shuffle are part of the replay: for i in [0, n - 1), r in [0, n - i), swap i and i + r.
TEST(ListExtension, ShuffleDrawsInTheForwardSwapOrder) {
    engine::Random random(42);
    engine::Random reference(42);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
    std::vector<int> expected = list;
    for (int i = 0; i + 1 < 7; ++i) {
        // With 7 elements i runs from 0 to 5. The last draw is from [0, 2), so the final two
        // elements are either swapped or left.
        std::swap(expected[i], expected[i + reference.Range(0, 7 - i)]);
    }
    ListExtension::Shuffle(list, random);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(random.NextU64(), reference.NextU64()) << "exactly n - 1 draws";
}

TEST(ListExtension, ShufflingFewerThanTwoElementsDrawsNothing) {
    engine::Random random(5);
    std::vector<int> one{8};
    std::vector<int> none;
    ListExtension::Shuffle(one, random);
    ListExtension::Shuffle(none, random);
    EXPECT_EQ(one, std::vector<int>{8});
    // A fresh generator gives its first number here, so a draw made by either shuffle would show.
    EXPECT_EQ(random.NextU64(), engine::Random(5).NextU64());
}

TEST(ListExtension, KeyByValueFindsTheFirstKeyOrTheDefault) {
    const std::map<std::string, int> map{{"b", 2}, {"c", 1}, {"a", 1}};
    // The map is walked in key order, a, b, c, however it was written, so value 1 is met at a
    // before c.
    EXPECT_EQ(ListExtension::KeyByValue(map, 1), "a");
    EXPECT_EQ(ListExtension::KeyByValue(map, 2), "b");
    // A missing value gives a default-constructed key, which a caller cannot tell from a stored
    // empty key.
    EXPECT_EQ(ListExtension::KeyByValue(map, 3), "");
    const std::vector<std::pair<int, int>> ordered{{5, 1}, {3, 1}};
    EXPECT_EQ(ListExtension::KeyByValue(ordered, 1), 5) << "enumeration order, not key order";
}

}  // namespace
