/*
 * Pins down a stack of fixed capacity that makes room by discarding its oldest element. Pushes go
 * in and the contents are read back through iterators, copying, peeking and popping, including the
 * errors for an empty stack, a short target and a capacity that can hold nothing.
 */
#include "game/Core/Extension/BoundedStack.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Velto::Velto_Runeclash::Skills::BoundedStack;

// Forward iteration runs from newest to oldest, so the first item is the one Pop would return.
std::vector<int> Items(const BoundedStack<int>& stack) {
    return {stack.begin(), stack.end()};
}

TEST(BoundedStack, AFullStackDropsItsOldestElement) {
    BoundedStack<int> stack(5);
    for (int i = 1; i <= 7; ++i) {
        stack.Push(i);
    }
    EXPECT_EQ(stack.Count(), 5);
    EXPECT_EQ(stack.MaxSize(), 5);
    EXPECT_EQ(Items(stack), (std::vector<int>{7, 6, 5, 4, 3}));
    EXPECT_EQ((std::vector<int>{stack.rbegin(), stack.rend()}), (std::vector<int>{3, 4, 5, 6, 7}));

    std::vector<int> copy(7, 0);
    // Five items from index 2 exactly fill seven places; from index 3 they would need eight, hence
    // the throw below.
    stack.CopyTo(copy, 2);
    EXPECT_EQ(copy, (std::vector<int>{0, 0, 7, 6, 5, 4, 3}));
    EXPECT_THROW(stack.CopyTo(copy, 3), std::out_of_range);
}

TEST(BoundedStack, PopAndPeekTakeTheNewest) {
    BoundedStack<int> stack(3);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Peek(), 2);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(4);
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

TEST(BoundedStack, AnEmptyStackRefusesPopAndPeek) {
    BoundedStack<int> stack(2);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (const auto& call :
         {+[](BoundedStack<int>& s) { s.Pop(); }, +[](BoundedStack<int>& s) { s.Peek(); }}) {
        try {
            call(stack);
            FAIL() << "expected an error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Stack empty.");
        }
    }
}

TEST(BoundedStack, ACapacityBelowOneRefusesEveryPush) {
    for (const int capacity : {0, -1}) {
        // Construction itself succeeds with such a capacity; the error comes with the push, which
        // leaves the count at 0.
        BoundedStack<int> stack(capacity);
        EXPECT_THROW(stack.Push(1), std::logic_error) << capacity;
        EXPECT_EQ(stack.Count(), 0);
    }
}

}  // namespace
