/*
 * Feeds scripted touch, mouse and key events into the input system and checks what the player's
 * action set reports, both through callbacks and when asked directly. Events are queued first and
 * take effect on the next Step, so each check follows one. A receiver logs its callbacks in order,
 * which lets a test compare whole sequences and notice an extra call as well as a missing one. The
 * last tests pin down the bindings, the scheme mask and what disposal leaves behind.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/Core/InputSystem/IPlayerActions.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "tests/support/WorldFixture.h"

using engine::input::InputCallbackContext;
using engine::input::InputSystem;
using engine::input::Key;
using engine::input::MouseButton;
using engine::input::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Names the phase as a word so that the logs compare as plain strings. A context in none of the
// three phases shows up as "?" and does not pass unnoticed.
std::string Phase(const InputCallbackContext& c) {
    return c.started() ? "started" : c.performed() ? "performed" : c.canceled() ? "canceled" : "?";
}

// Writes "<action>:<phase>" per callback, with the frame and value of touch callbacks kept aside.
class Receiver : public IPlayerActions {
public:
    void OnTouchPosition(const InputCallbackContext& c) override {
        log.push_back("TouchPosition:" + Phase(c));
        positions.push_back(c.ReadValue<glm::vec2>());
    }
    void OnTouchDelta(const InputCallbackContext& c) override { log.push_back("TouchDelta:" + Phase(c)); }
    void OnTouch(const InputCallbackContext& c) override {
        log.push_back("Touch:" + Phase(c));
        // The frame is noted inside the callback, so a test can tell in which Step the call came.
        touchFrames.push_back(engine::World::Current().GetClock().frameCount());
        touchValues.push_back(c.ReadValueAsButton());
    }
    void OnMove(const InputCallbackContext& c) override { log.push_back("Move:" + Phase(c)); }
    void OnBack(const InputCallbackContext& c) override { log.push_back("Back:" + Phase(c)); }

    // Returns the phases logged for one action, in order and without its name.
    std::vector<std::string> Only(const std::string& action) const {
        std::vector<std::string> result;
        for (const std::string& entry : log) {
            // A search that may match only at position 0, which makes it a test for a prefix. The
            // colon belongs to the prefix, so asking for "Touch" does not pick up
            // "TouchPosition:performed".
            if (entry.rfind(action + ":", 0) == 0) {
                result.push_back(entry.substr(action.size() + 1));
            }
        }
        return result;
    }

    std::vector<std::string> log;
    std::vector<glm::vec2> positions;
    std::vector<int> touchFrames;
    std::vector<bool> touchValues;
};

class PlayerInputTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // Disposed before the world goes, while the input system is still there to let the actions
        // go. Tests that have already disposed the set are fine, because a second call does
        // nothing.
        input.Dispose();
        WorldFixture::TearDown();
    }
    InputSystem& system() { return InputSystem::Current(); }

    PlayerInput input;
    // Declared after the action set and therefore destroyed before it. The set has been disposed
    // in TearDown by then.
    Receiver receiver;
};

// One finger goes down at (100, 200), moves to (130, 210) and lifts there, one event per frame.
// The same gesture is checked twice: by asking the actions after each Step, and by the receiver's
// log at the end.
TEST_F(PlayerInputTest, AScriptedTouchReachesTouchAndTouchPositionThroughTheCallbacks) {
    input.Enable();
    input.Player().AddCallbacks(&receiver);
    Step();

    system().QueueTouch(1, TouchPhase::Began, {100.0f, 200.0f});
    Step();
    // Taken after the Step, so it is the number of the frame that handled the press and can be
    // compared with the one noted in the callback.
    const int pressFrame = world().GetClock().frameCount();
    EXPECT_TRUE(input.Player().Touch().WasPressedThisFrame());
    EXPECT_TRUE(input.Player().Touch().IsPressed());

    system().QueueTouch(1, TouchPhase::Moved, {130.0f, 210.0f});
    Step();
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<glm::vec2>(), glm::vec2(130.0f, 210.0f));

    system().QueueTouch(1, TouchPhase::Ended, {130.0f, 210.0f});
    Step();
    const int releaseFrame = world().GetClock().frameCount();
    EXPECT_TRUE(input.Player().Touch().WasReleasedThisFrame());
    EXPECT_FALSE(input.Player().Touch().IsPressed());

    // Press and release are both reported (performed), the press as true, the release as false.
    EXPECT_THAT(receiver.Only("Touch"), ElementsAre("started", "performed", "performed"));
    EXPECT_THAT(receiver.touchFrames, ElementsAre(pressFrame, pressFrame, releaseFrame));
    EXPECT_THAT(receiver.touchValues, ElementsAre(true, true, false));
    // The finger lifts where it last moved to, so the release brings no third position callback.
    EXPECT_THAT(receiver.Only("TouchPosition"), ElementsAre("performed", "performed"));
    EXPECT_THAT(receiver.positions, ElementsAre(glm::vec2(100.0f, 200.0f), glm::vec2(130.0f, 210.0f)));
    EXPECT_THAT(receiver.Only("TouchDelta"), ElementsAre("performed", "performed"))
        << "the move's delta, then its return to zero";
}

// The same actions are bound to the mouse. Moving from (50, 60) to (70, 65) gives a delta of (20,
// 5), and the button yields the same three phases as a finger.
TEST_F(PlayerInputTest, TheMouseStandsInForTheFinger) {
    input.Enable();
    input.Player().AddCallbacks(&receiver);
    system().QueueMouseMove({50.0f, 60.0f});
    system().QueueMouseButton(MouseButton::Left, true, {50.0f, 60.0f});
    Step();
    EXPECT_TRUE(input.Player().Touch().WasPressedThisFrame());
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<glm::vec2>(), glm::vec2(50.0f, 60.0f));
    system().QueueMouseMove({70.0f, 65.0f});
    Step();
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<glm::vec2>(), glm::vec2(70.0f, 65.0f));
    EXPECT_EQ(input.Player().TouchDelta().ReadValue<glm::vec2>(), glm::vec2(20.0f, 5.0f));
    system().QueueMouseButton(MouseButton::Left, false, {70.0f, 65.0f});
    Step();
    EXPECT_TRUE(input.Player().Touch().WasReleasedThisFrame());
    EXPECT_THAT(receiver.Only("Touch"), ElementsAre("started", "performed", "performed"));
}

// Follows the list of receivers through adding, removing and replacing. Two additions of the same
// receiver still give one pair of log entries, and adding null changes nothing.
TEST_F(PlayerInputTest, AReceiverAddedTwiceIsAttachedOnceAndCanBeRemovedOrReplaced) {
    input.Enable();
    input.Player().AddCallbacks(&receiver);
    input.Player().AddCallbacks(&receiver);
    input.Player().AddCallbacks(nullptr);
    system().QueueKey(Key::Escape, true);
    Step();
    EXPECT_THAT(receiver.log, ElementsAre("Back:started", "Back:performed"));

    input.Player().RemoveCallbacks(&receiver);
    system().QueueKey(Key::Escape, false);
    Step();
    // The key's release happened, but the removed receiver's log stays at two entries.
    EXPECT_EQ(receiver.log.size(), 2u);

    Receiver other;
    input.Player().AddCallbacks(&receiver);
    // Setting replaces whatever was attached, so the receiver added in the line above hears
    // nothing of the next press.
    input.Player().SetCallbacks(&other);
    system().QueueKey(Key::Escape, true);
    Step();
    EXPECT_EQ(receiver.log.size(), 2u);
    EXPECT_THAT(other.log, ElementsAre("Back:started", "Back:performed"));

    // Setting null detaches everyone. Here it also lets go of the local receiver before it is
    // destroyed at the end of the test.
    input.Player().SetCallbacks(nullptr);
    system().QueueKey(Key::Escape, false);
    Step();
    EXPECT_EQ(other.log.size(), 2u);
}

// Only the Player map is enabled, and the Editor map has to stay off. A alone gives (-1, 0);
// letting it go returns the vector to zero, which ends the action as canceled.
TEST_F(PlayerInputTest, MoveReadsWasdAsAVector) {
    input.Player().Enable();
    input.Player().AddCallbacks(&receiver);
    system().QueueKey(Key::A, true);
    Step();
    EXPECT_EQ(input.Player().Move().ReadValue<glm::vec2>(), glm::vec2(-1.0f, 0.0f));
    system().QueueKey(Key::A, false);
    Step();
    EXPECT_THAT(receiver.Only("Move"), ElementsAre("started", "performed", "canceled"));
    EXPECT_FALSE(input.Editor().enabled());
}

// A single frame with T down is too short for the hold, and half a second more completes it. Y
// goes down and up in consecutive frames, short enough to count as a tap.
TEST_F(PlayerInputTest, TheDeveloperKeysNeedTheirHoldAndTap) {
    input.Enable();
    system().QueueKey(Key::T, true);
    Step();
    EXPECT_FALSE(input.Editor().SpeedUp().WasPerformedThisFrame());
    bool held = false;
    // Added while the key is already down: the hold is still running, so its completion reaches
    // this handler.
    input.Editor().SpeedUp().performed.Add([&](const InputCallbackContext&) { held = true; });
    StepSeconds(0.5f);
    EXPECT_TRUE(held);

    int gems = 0;
    input.Editor().GiveExp().performed.Add([&](const InputCallbackContext&) { ++gems; });
    system().QueueKey(Key::Y, true);
    Step();
    system().QueueKey(Key::Y, false);
    Step();
    EXPECT_EQ(gems, 1) << "a tap on Y";
}

// Compares the full lists in order, so adding, moving or rebinding an action has to be matched
// here.
TEST_F(PlayerInputTest, HoldsTheTwoMapsTheirBindingsAndTheTwoSchemes) {
    std::vector<std::string> names;
    for (auto* action : input.actions()) {
        names.push_back(action->actionMap().name() + "/" + action->name());
    }
    EXPECT_THAT(names, ElementsAre("Player/TouchPosition", "Player/TouchDelta", "Player/Touch", "Player/Move",
                                   "Player/Back", "Editor/SpeedUp", "Editor/SlowDown", "Editor/PauseEditor",
                                   "Editor/GiveExp"));
    std::vector<std::string> player;
    for (const auto& binding : input.Player().Get().bindings()) {
        // Empty parts keep their separating spaces. A binding without a name shows two spaces
        // before its path, and the 2D Vector entry, which has no group, ends in one.
        player.push_back(binding.action + " " + binding.name + " " + binding.path + " " + binding.groups);
    }
    EXPECT_THAT(player,
                ElementsAre("TouchPosition  <Touchscreen>/primaryTouch/position Touch",
                            "TouchPosition  <Mouse>/position Keyboard",
                            "Touch  <Touchscreen>/primaryTouch/press Touch", "Touch  <Mouse>/press Keyboard",
                            "Move 2D Vector 2DVector ", "Move up <Keyboard>/#(W) Keyboard",
                            "Move down <Keyboard>/#(S) Keyboard", "Move left <Keyboard>/#(A) Keyboard",
                            "Move right <Keyboard>/#(D) Keyboard",
                            "TouchDelta  <Touchscreen>/primaryTouch/delta Touch",
                            "TouchDelta  <Mouse>/delta Keyboard", "Back  <Keyboard>/escape Touch;Keyboard"));
    // With this interaction Touch performs on release as well as on press, which the scripted
    // touch test relies on.
    EXPECT_EQ(input.Player().Touch().interactions(), "Press(behavior=2)");
    EXPECT_TRUE(input.Player().Move().initialStateCheck());
    EXPECT_EQ(input.Editor().GiveExp().bindings().at(0).interactions, "Tap");
    // The letter in the path is the Cyrillic one, found on the T key of a Russian layout. It looks
    // like a Latin E but does not compare equal to it.
    EXPECT_EQ(input.Editor().SpeedUp().bindings().at(1).path, "<Keyboard>/#(Е)");
    EXPECT_EQ(input.TouchScheme().bindingGroup, "Touch");
    EXPECT_EQ(input.TouchScheme().devices.at(0).devicePath, "<Touchscreen>");
    EXPECT_EQ(input.KeyboardScheme().devices.at(0).devicePath, "<Keyboard>");
    // Compares addresses: the lookup by name has to return the very action the accessor gives, not
    // a copy. With true as second argument an unknown name throws.
    EXPECT_EQ(input.FindAction("Player/Touch", true), &input.Player().Touch());
    EXPECT_THROW((void)input.FindAction("Player/Jump", true), std::invalid_argument);
}

// Touch is bound to the mouse only in the Keyboard group, so the mask shuts that binding out. Back
// lists both groups in one binding and still gets through.
TEST_F(PlayerInputTest, TheTouchSchemeMaskLeavesTheMouseOut) {
    input.Enable();
    input.SetBindingMask(engine::input::InputBinding::MaskByGroup(input.TouchScheme().bindingGroup));
    system().QueueMouseButton(MouseButton::Left, true, {1.0f, 1.0f});
    Step();
    EXPECT_FALSE(input.Player().Touch().IsPressed());
    system().QueueKey(Key::Escape, true);
    Step();
    EXPECT_TRUE(input.Player().Back().IsPressed()) << "Back belongs to both schemes";
}

TEST_F(PlayerInputTest, DisposingDestroysTheActionSet) {
    input.Enable();
    // Five actions in the Player map and four in the Editor map.
    EXPECT_EQ(system().enabledActionCount(), 9);
    input.Dispose();
    EXPECT_TRUE(input.disposed());
    EXPECT_EQ(system().enabledActionCount(), 0);
    // After disposal an accessor throws instead of handing out an action that is gone.
    EXPECT_THROW(input.Player().Touch(), std::logic_error);
    // A repeated call has to be harmless, and the fixture's TearDown makes yet another one.
    input.Dispose();
}

}  // namespace
