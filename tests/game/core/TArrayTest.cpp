/*
 * Pins down a two-dimensional table stored in one flat vector, where cell (x, y) lies at x + y *
 * width. Several results follow from that layout: bounds are checked on the flat index alone, and
 * resizing keeps the flat order, so values change coordinates when the width changes. Nested
 * vectors are read as [x][y], so their order differs from the flat one.
 */
#include "game/TArray/Runtime/TArray.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Extensions::TArray;

enum class Rarity { A, B, C };

TEST(TArray, SixByTenHoldsSixtyCellsAndTheLastIsFiveNine) {
    TArray<int> table(6, 10);
    EXPECT_EQ(table.Size(), glm::ivec2(6, 10));
    EXPECT_EQ(table.Length(), 60);
    table.Set(5, 9, 7);
    // Cell (5, 9) lies at 5 + 9 * 6 = 59, the last of the 60.
    EXPECT_EQ(table.Array().back(), 7);
    EXPECT_EQ(table.Get(5, 9), 7);
    EXPECT_EQ((table[glm::ivec2(5, 9)]), 7);
}

TEST(TArray, IndicesAreCheckedAgainstTheFlatLengthOnly) {
    TArray<int> table(3, 2);
    table.Set(0, 1, 5);
    // The flat index is 3 + 0 * 3 = 3, the same as for (0, 1).
    EXPECT_EQ(table(3, 0), 5) << "x past the width reaches into the next row";

    struct Case {
        int x, y;
    };
    // The flat indices are 6, 6, -1 and 17, all outside the range 0 to 5.
    for (const Case c : {Case{6, 0}, Case{0, 2}, Case{-1, 0}, Case{2, 5}}) {
        EXPECT_THROW(table.Get(c.x, c.y), std::out_of_range) << c.x << "," << c.y;
        EXPECT_THROW(table.Set(c.x, c.y, 1), std::out_of_range) << c.x << "," << c.y;
    }
}

TEST(TArray, ResizeKeepsFlatIndicesNotCoordinates) {
    TArray<int> table(std::vector<int>{0, 1, 2, 3, 4, 5}, glm::ivec2(3, 2));
    const std::vector<int>* before = &table.Array();
    table.Resize(3, 2);
    EXPECT_EQ(&table.Array(), before) << "the same size changes nothing";

    table.Resize(2, 4);
    EXPECT_EQ(table.Size(), glm::ivec2(2, 4));
    // Growing appends zeros. Value 2 stays at flat index 2, which was (2, 0) at width 3 and is (0,
    // 1) at width 2.
    EXPECT_EQ(table.Array(), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 0}));
    EXPECT_EQ(table(0, 1), 2);

    table.AddSize(-1, -2);
    // The size is now (1, 2), so only the first two values of the flat order remain.
    EXPECT_EQ(table.Array(), (std::vector<int>{0, 1}));
}

TEST(TArray, SetWithResizeGrowsToReachTheCell) {
    TArray<int> table(2, 2);
    EXPECT_THROW(table.Set(3, 1, 9), std::out_of_range);
    // Reaching x = 3 takes a width of 4, while y = 1 already fits the height of 2, so only the
    // width grows.
    table.Set(3, 1, 9, true);
    EXPECT_EQ(table.Size(), glm::ivec2(4, 2));
    EXPECT_EQ(table(3, 1), 9);
    table.Set(0, 0, 4, true);
    EXPECT_EQ(table.Size(), glm::ivec2(4, 2)) << "a cell inside never shrinks the table";
}

TEST(TArray, AMatrixRoundTripsThroughTheTable) {
    const std::vector<std::vector<int>> matrix{{1, 2, 3}, {4, 5, 6}};  // [x][y]: width 2, height 3
    const TArray<int> table = matrix;
    EXPECT_EQ(table.Size(), glm::ivec2(2, 3));
    EXPECT_EQ(table(1, 0), 4);
    EXPECT_EQ(table(0, 2), 3);
    const std::vector<std::vector<int>> back = table;
    EXPECT_EQ(back, matrix);
    const std::vector<int>& flat = table;
    // The flat order runs along x first: 1 and 4 are the two cells of y = 0.
    EXPECT_EQ(flat, (std::vector<int>{1, 4, 2, 5, 3, 6}));
}

TEST(TArray, EqualityComparesSizeAndEveryElement) {
    const TArray<int> a(std::vector<int>{1, 2, 3, 4}, glm::ivec2(2, 2));
    EXPECT_EQ(a, TArray<int>(std::vector<int>{1, 2, 3, 4}, glm::ivec2(2, 2)));
    // The same four values in another shape are not equal.
    EXPECT_NE(a, TArray<int>(std::vector<int>{1, 2, 3, 4}, glm::ivec2(4, 1)));
    EXPECT_NE(a, TArray<int>(std::vector<int>{1, 2, 3, 5}, glm::ivec2(2, 2)));
}

TEST(TArray, CastAndGetArrayMakeIndependentTables) {
    TArray<int> table(std::vector<int>{0, 1, 2, 1}, glm::ivec2(2, 2));
    const TArray<Rarity> rarities = table.Cast<Rarity>();
    EXPECT_EQ(rarities.Size(), table.Size());
    // Each int becomes the enumerator of that value: flat index 1 holds 1, which is B, and flat
    // index 2 holds 2, which is C.
    EXPECT_EQ(rarities(1, 0), Rarity::B);
    EXPECT_EQ(rarities(0, 1), Rarity::C);

    const auto copy = table.GetArray();
    table.Set(0, 0, 9);
    EXPECT_EQ(copy->Length(), 4);
    // The original's cell was set to 9 after the copy was made, and the copy still holds 0.
    EXPECT_EQ(static_cast<const TArray<int>&>(*copy).Get(0, 0), 0);
}

TEST(TArray, AddRowAppendsALastColumnAndALastRow) {
    TArray<int> table(2, 2);
    // A column needs one value for each y, here 2. The row added afterwards needs 3, because the
    // width has grown by then.
    const std::vector<int> column{7, 8};
    table.AddRow(&column, nullptr);
    EXPECT_EQ(table.Size(), glm::ivec2(3, 2));
    EXPECT_EQ(table(2, 0), 7);
    EXPECT_EQ(table(2, 1), 8);

    const std::vector<int> row{1, 2, 3};
    table.AddRow(nullptr, &row);
    EXPECT_EQ(table.Size(), glm::ivec2(3, 3));
    EXPECT_EQ(table(0, 2), 1);
    EXPECT_EQ(table(2, 2), 3);
}

TEST(TArray, ANegativeSizeIsRejected) {
    EXPECT_THROW(TArray<int>(-1, 2), std::invalid_argument);
}

}  // namespace
