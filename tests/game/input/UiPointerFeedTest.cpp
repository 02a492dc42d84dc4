/*
 * Checks that queued touches and left mouse button events reach the UI event system as pointers
 * once the world has stepped. The fixture's constructor adds the feed to the world; the test then
 * queues raw input, steps, and reads pointers back by id. A finger keeps its touch id, while the
 * mouse goes by kMousePointerId.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/Core/InputSystem/UiPointerFeed.h"
#include "tests/support/WorldFixture.h"

using engine::input::InputSystem;
using engine::input::MouseButton;
using engine::input::TouchPhase;

namespace {

class UiPointerFeedTest : public testing_support::WorldFixture {
protected:
    UiPointerFeedTest() { world().Extension<UiPointerFeed>(); }
    InputSystem& input() { return InputSystem::Current(); }
    engine::ui::EventSystem& ui() { return engine::ui::EventSystem::Current(); }
};

TEST_F(UiPointerFeedTest, FingersAndTheLeftButtonBecomeUiPointers) {
    input().QueueTouch(4, TouchPhase::Began, {10.0f, 20.0f});
    input().QueueMouseButton(MouseButton::Left, true, {300.0f, 400.0f});
    input().QueueMouseButton(MouseButton::Right, true, {300.0f, 400.0f});
    Step();
    ASSERT_NE(ui().Pointer(4), nullptr);
    EXPECT_TRUE(ui().Pointer(4)->pressed);
    EXPECT_EQ(ui().Pointer(4)->position, glm::vec2(10.0f, 20.0f));
    ASSERT_NE(ui().Pointer(UiPointerFeed::kMousePointerId), nullptr);
    EXPECT_TRUE(ui().Pointer(UiPointerFeed::kMousePointerId)->pressed);

    // Both touch phases fall into one step, yet pointer 4 can still be read afterwards: released,
    // and at the last position, 15, 25.
    input().QueueTouch(4, TouchPhase::Moved, {15.0f, 25.0f});
    input().QueueTouch(4, TouchPhase::Ended, {15.0f, 25.0f});
    input().QueueMouseButton(MouseButton::Left, false, {300.0f, 400.0f});
    Step();
    ASSERT_NE(ui().Pointer(4), nullptr);
    EXPECT_FALSE(ui().Pointer(4)->pressed);
    EXPECT_EQ(ui().Pointer(4)->position, glm::vec2(15.0f, 25.0f));
    EXPECT_FALSE(ui().Pointer(UiPointerFeed::kMousePointerId)->pressed);
}

}  // namespace
