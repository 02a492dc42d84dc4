/*
 * Checks how input actions behave as devices come and go and as the keyboard layout changes. A
 * device appears either by an explicit call or with its first event, and leaves only when removed;
 * bindings to an absent device stay at rest. Bindings by character are matched against what each
 * key currently shows, which key events can change. The tests enable actions, queue events, step,
 * and compare the recorded values and phases.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"

using engine::input::InputAction;
using engine::input::InputActionAsset;
using engine::input::InputActionMap;
using engine::input::InputActionType;
using engine::input::InputBinding;
using engine::input::InputDeviceKind;
using engine::input::InputEvent;
using engine::input::Key;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputDeviceTest : public input_test::InputFixture {
protected:
    // The first call makes the map and later ones share it. Tests keep the returned reference
    // while adding more actions, so adding one must not move those already there.
    InputAction& Add(const std::string& name, InputActionType type, const std::string& path) {
        if (asset.FindActionMap("Test") == nullptr) {
            asset.AddActionMap("Test");
        }
        InputActionMap& map = *asset.FindActionMap("Test");
        InputAction& action = map.AddAction(name, type, "", "", "", false);
        InputBinding binding;
        binding.action = name;
        binding.path = path;
        map.AddBinding(binding);
        return action;
    }

    InputActionAsset asset{"Set"};
};

TEST_F(InputDeviceTest, AWorldFedNothingHasNoDevice) {
    // Passing frames alone must not bring a device into being.
    Step(3);
    EXPECT_THAT(input().devices(), IsEmpty());
    input().AddDevice(InputDeviceKind::Keyboard);
    EXPECT_THAT(input().devices(), ElementsAre(InputDeviceKind::Keyboard));
}

TEST_F(InputDeviceTest, ABindingOfAnAbsentDeviceIsInertUntilTheDeviceAppears) {
    InputAction& point = Add("Point", InputActionType::PassThrough, "<Mouse>/position");
    InputAction& fire = Add("Fire", InputActionType::Button, "<Keyboard>/space");
    // Collects the values and not just the phases, because a false report from an absent mouse
    // would show up here as an extra point.
    std::vector<glm::vec2> points;
    point.performed.Add(
        [&](const engine::input::InputCallbackContext& c) { points.push_back(c.ReadValue<glm::vec2>()); });
    std::vector<std::string> fireLog;
    input_test::Record(fire, fireLog);
    point.Enable();
    fire.Enable();
    Step(5);
    EXPECT_THAT(points, IsEmpty());
    EXPECT_THAT(fireLog, IsEmpty());
    EXPECT_FALSE(input().HasDevice(InputDeviceKind::Mouse));

    // The first event of a device brings it, and its bindings read it in that very event.
    input().QueueMouseMove({40.0f, 60.0f});
    // Neither device exists yet. Each event has to create its device and also reach the binding
    // within the same step, or this press would be lost.
    input().QueueKey(Key::Space, true);
    Step();
    EXPECT_THAT(points, ElementsAre(glm::vec2(40.0f, 60.0f)));
    EXPECT_THAT(fireLog, ElementsAre("started", "performed"));
    EXPECT_TRUE(fire.IsPressed());

    // Gone again, a held key's binding falls to rest and the action lets go.
    input().RemoveDevice(InputDeviceKind::Keyboard);
    Step();
    EXPECT_FALSE(fire.IsPressed());
    EXPECT_THAT(fireLog, ElementsAre("started", "performed", "canceled"));
    input().QueueKey(Key::Space, true);
    Step();
    EXPECT_TRUE(fire.IsPressed()) << "a key event brings the keyboard back";
}

// Frames without the device leave the actions untouched, and the device coming back without an event of its
// own is read again at once: the pointer where it was, the button held through a hold's whole time.
TEST_F(InputDeviceTest, ActionsLeftWithoutTheirDeviceReadItAgainWhenItComesBack) {
    InputAction& point = Add("Point", InputActionType::PassThrough, "<Mouse>/position");
    InputAction& charge = Add("Charge", InputActionType::Button, "<Mouse>/leftButton");
    std::vector<glm::vec2> points;
    point.performed.Add(
        [&](const engine::input::InputCallbackContext& c) { points.push_back(c.ReadValue<glm::vec2>()); });
    std::vector<std::string> chargeLog;
    input_test::Record(charge, chargeLog);
    point.Enable();
    charge.Enable();
    input().QueueMouseMove({40.0f, 60.0f});
    Step();
    ASSERT_THAT(points, ElementsAre(glm::vec2(40.0f, 60.0f)));

    input().RemoveDevice(InputDeviceKind::Mouse);
    // Thirty frames pass but only one zero is reported: the value falls to rest once, when the
    // mouse goes, and not again on each frame.
    Step(30);
    EXPECT_THAT(points, ElementsAre(glm::vec2(40.0f, 60.0f), glm::vec2(0.0f)));
    EXPECT_THAT(chargeLog, IsEmpty());

    // Added back without an event, yet the next step reports (40, 60) again, so the pointer's last
    // position outlives the removal.
    input().AddDevice(InputDeviceKind::Mouse);
    Step();
    EXPECT_THAT(points, ElementsAre(glm::vec2(40.0f, 60.0f), glm::vec2(0.0f), glm::vec2(40.0f, 60.0f)));

    input().QueueMouseButton(engine::input::MouseButton::Left, true, {40.0f, 60.0f});
    Step();
    EXPECT_THAT(chargeLog, ElementsAre("started", "performed"));
    input().RemoveDevice(InputDeviceKind::Mouse);
    Step(10);
    // Ten frames without the mouse give a single canceled.
    EXPECT_THAT(chargeLog, ElementsAre("started", "performed", "canceled"));
    EXPECT_FALSE(charge.IsPressed());
}

TEST_F(InputDeviceTest, ABindingByCharacterFollowsEveryLayoutChange) {
    InputAction& up = Add("Up", InputActionType::Button, "<Keyboard>/#(W)");
    up.Enable();
    // Sent without a character, so the key still shows its usual W.
    input().QueueKey(Key::W, true);
    Step();
    EXPECT_TRUE(up.IsPressed());
    input().QueueKey(Key::W, false);
    Step();

    // A Russian layout: W shows "Ц", and no key shows "W" any more.
    input().QueueEvent(InputEvent::KeyEvent(Key::W, true, "ц"));
    // The event changes what the key shows and presses it at once. The new character has to count
    // first, or the old binding would still fire.
    Step();
    EXPECT_FALSE(up.IsPressed());
    input().QueueEvent(InputEvent::KeyEvent(Key::W, false, "ц"));
    // Another key takes the character.
    input().QueueEvent(InputEvent::KeyEvent(Key::Z, true, "w"));
    Step();
    EXPECT_TRUE(up.IsPressed());
}

TEST_F(InputDeviceTest, TheLayoutVersionMovesOnlyWhenAShownCharacterChanges) {
    engine::input::Keyboard& keyboard = input().keyboard();
    // Read first and compared against, so the test does not depend on where the count begins.
    const int start = keyboard.layoutVersion();
    // Lower and upper case count as the same character, so this is no change.
    keyboard.SetDisplayName(Key::Q, "q");  // shows "Q" already
    keyboard.SetDisplayName(Key::Q, "");
    EXPECT_EQ(keyboard.layoutVersion(), start);
    keyboard.SetDisplayName(Key::Q, "й");
    EXPECT_EQ(keyboard.layoutVersion(), start + 1);
    // The name was set in lower case and is looked up in upper case, so ignoring case has to work
    // for Cyrillic letters too.
    EXPECT_EQ(keyboard.FindKeyByDisplayName("Й"), Key::Q);
}

}  // namespace
