/*
 * Exercises Event's dispatch when the handler list changes under it: handlers remove themselves or
 * others, add new ones, clear the list, dispatch again from inside, or throw. Most tests record
 * calls in a vector and compare the exact order over two dispatches, since the second one shows
 * what state the first left behind.
 */
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using engine::Event;
using engine::EventHandlerId;
using testing::ElementsAre;

namespace {

TEST(EventTest, CallsHandlersInOrderWithTheArguments) {
    Event<int, const char*> e;
    std::vector<std::string> calls;
    e.Add([&](int n, const char* s) { calls.push_back("a" + std::to_string(n) + s); });
    const EventHandlerId b =
        e.Add([&](int n, const char* s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Invoke(1, "x");
    EXPECT_TRUE(e.Remove(b));
    EXPECT_FALSE(e.Remove(b));
    // Id 0 matches no handler, so the tests below can use it as a starting value.
    EXPECT_FALSE(e.Remove(0));
    e.Invoke(2, "y");
    EXPECT_THAT(calls, ElementsAre("a1x", "b1x", "a2y"));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, HandlerRemovedDuringDispatchIsSkippedIfNotYetReached) {
    Event<> e;
    std::vector<char> calls;
    // The ids are declared ahead of the handlers because the first lambda captures them by
    // reference and reads them during dispatch, when both have been assigned.
    EventHandlerId c = 0;
    EventHandlerId a = 0;
    a = e.Add([&] {
        calls.push_back('a');
        e.Remove(c);  // later handler: not called now
        e.Remove(a);  // itself: finishes this call safely
    });
    e.Add([&] { calls.push_back('b'); });
    c = e.Add([&] { calls.push_back('c'); });
    e.Invoke();
    e.Invoke();
    // The first dispatch gives a and b, the second only b; c is removed before its turn and never
    // runs.
    EXPECT_THAT(calls, ElementsAre('a', 'b', 'b'));
}

TEST(EventTest, HandlerRemovedAfterBeingReachedStillRanOnce) {
    Event<> e;
    std::vector<char> calls;
    const EventHandlerId a = e.Add([&] { calls.push_back('a'); });
    e.Add([&] {
        calls.push_back('b');
        // The handler has already had its turn, so the removal shows only in the second dispatch.
        e.Remove(a);
    });
    e.Invoke();
    e.Invoke();
    EXPECT_THAT(calls, ElementsAre('a', 'b', 'b'));
}

TEST(EventTest, HandlerAddedDuringDispatchWaitsForTheNext) {
    Event<> e;
    std::vector<char> calls;
    bool added = false;
    e.Add([&] {
        calls.push_back('a');
        if (!added) {
            added = true;
            e.Add([&] { calls.push_back('n'); });
        }
    });
    e.Invoke();
    EXPECT_THAT(calls, ElementsAre('a'));
    e.Invoke();
    EXPECT_THAT(calls, ElementsAre('a', 'a', 'n'));
}

TEST(EventTest, AHandlerThatRemovesItselfAfterTheListGrewFinishesOnLiveStorage) {
    Event<> e;
    std::vector<int> calls;
    EventHandlerId self = 0;
    self = e.Add([&] {
        for (int i = 0; i < 64; ++i) {
            // i is captured by value, as these handlers run in a later dispatch, after the loop
            // has ended.
            e.Add([&calls, i] { calls.push_back(i); });  // the list reallocates under the running handler
        }
        e.Remove(self);
        // Reads the captured reference to calls after the removal, so the closure must stay alive
        // until the handler returns.
        calls.push_back(-1);  // still inside the removed handler
    });
    e.Invoke();
    // The 64 new handlers wait for the next dispatch, so only the -1 is there.
    EXPECT_THAT(calls, ElementsAre(-1));
    EXPECT_EQ(e.Count(), 64u);
    calls.clear();
    e.Invoke();
    ASSERT_EQ(calls.size(), 64u);
    EXPECT_EQ(calls.front(), 0);
    EXPECT_EQ(calls.back(), 63);
}

TEST(EventTest, NestedDispatchAndClearDuringDispatch) {
    Event<int> e;
    std::vector<int> calls;
    e.Add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            e.Invoke(1);
        }
    });
    e.Add([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0) {
            e.Clear();
        }
    });
    e.Add([&](int depth) { calls.push_back(20 + depth); });
    e.Invoke(0);
    // The outer call logs 0, the nested one runs all three handlers (1, 11, 21), then the outer
    // second handler logs 10 and clears the list. The third is no longer reached, so 20 is
    // missing.
    EXPECT_THAT(calls, ElementsAre(0, 1, 11, 21, 10));
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, ThrowingHandlerStopsTheDispatchAndLeavesTheEventUsable) {
    Event<> e;
    std::vector<char> calls;
    EventHandlerId a = 0;
    a = e.Add([&] {
        calls.push_back('a');
        e.Remove(a);
        throw std::runtime_error("boom");
    });
    e.Add([&] { calls.push_back('b'); });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    e.Invoke();
    // The throw ends the first dispatch before b, yet the removal made just before it holds: the
    // second dispatch runs b alone.
    EXPECT_THAT(calls, ElementsAre('a', 'b'));
    EXPECT_EQ(e.Count(), 1u);
}

}  // namespace
