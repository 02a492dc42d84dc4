/*
 * Tests two ways into the input system: action assets built from JSON text, and SDL events
 * translated by SdlInputSource. The JSON tests look things up in the finished asset or check the
 * text of the thrown error. The SDL tests pass hand-made events to Handle or through an event
 * stream and count what was queued. Device state is read after a Step, because queued events are
 * not expected to show before it.
 */
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "tests/engine/input/InputTestSupport.h"

using engine::input::InputActionAsset;
using engine::input::InputActionType;
using engine::input::Key;
using testing::HasSubstr;

namespace {

TEST(InputJsonTest, ReadsMapsActionsBindingsAndSchemes) {
    auto asset = InputActionAsset::FromJson(R"json({
        "name": "Set",
        "maps": [{"name": "M", "id": "m-1",
                  "actions": [{"name": "Go", "type": "Button", "id": "go-1", "interactions": "Press(behavior=2)"}],
                  "bindings": [{"path": "<Keyboard>/space", "groups": "K;T", "action": "Go"}]
}],
        "controlSchemes": [{"name": "K", "bindingGroup": "K", "devices": [{"devicePath": "<Keyboard>"}]}]
})json");
    EXPECT_EQ(asset->name(), "Set");
    ASSERT_NE(asset->FindAction("M/Go"), nullptr);
    // An id and a bare name must lead to the same action object, so the pointers are compared.
    EXPECT_EQ(asset->FindAction("go-1"), asset->FindAction("Go"));
    EXPECT_EQ(asset->FindAction("Go")->type(), InputActionType::Button);
    // The groups text "K;T" splits at the semicolon into K and T, which is why the mask for T
    // alone finds the binding further down.
    EXPECT_EQ(asset->bindings().at(0).GroupList(), (std::vector<std::string>{"K", "T"}));
    EXPECT_EQ(asset->FindControlSchemeIndex("K"), 0);
    EXPECT_EQ(asset->FindControlSchemeIndex("Touch"), -1);
    EXPECT_TRUE(asset->controlSchemes()[0].SupportsDevices({engine::input::InputDeviceKind::Keyboard}));
    EXPECT_FALSE(asset->controlSchemes()[0].SupportsDevices({engine::input::InputDeviceKind::Mouse}));
    EXPECT_EQ(asset->FindAction("Missing"), nullptr);
    EXPECT_THROW((void)asset->FindAction("Missing", true), std::invalid_argument);

    engine::input::InputAction* found = nullptr;
    EXPECT_EQ(asset->FindBinding(engine::input::InputBinding::MaskByGroup("T"), found), 0);
    EXPECT_EQ(found, asset->FindAction("Go"));
    // A miss gives -1 and also sets found back to null, so the hit of the search before cannot
    // linger in it.
    EXPECT_EQ(asset->FindBinding(engine::input::InputBinding::MaskByGroup("X"), found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST(InputJsonTest, RejectsBrokenDescriptions) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (
        const Case& c : {
            Case{"{", "cannot be read"},
            Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Stick"}]}]})",
                 "unknown action type"},
            Case{
                R"({"maps": [{"name": "M", "actions": [], "bindings": [{"path": "<Mouse>/press", "action": "A"}]}]})",
                "names no action"},
            Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "interactions": "Swipe"}]}]})",
                 "Unknown input interaction 'Swipe'"},
            Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "initialStateCheck": 1}]}]})",
                 "true or false"},
        }) {
        try {
            (void)InputActionAsset::FromJson(c.json);
            // Reached only if FromJson accepts the text. Without it a missing exception would pass
            // unnoticed, since the catch block holds the only other check.
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

class SdlInputSourceTest : public input_test::InputFixture {
protected:
    // A known size makes the results computable: y is flipped against 200, and finger positions,
    // which SDL gives as fractions, are scaled by 100 and 200.
    SdlInputSourceTest() { source.SetFallbackSize({100, 200}); }
    // Base classes are built before members, so input() can already be called here.
    engine::input::SdlInputSource source{input()};
};

TEST_F(SdlInputSourceTest, PositionsBecomePixelsFromTheLowerLeftAndTouchMadeMiceAreSkipped) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 50;
    source.Handle(motion);
    SDL_Event fromTouch = motion;
    // SDL gives this id to mouse events it makes up from touches. Were the event let through, the
    // mouse would end at x 99 instead of 30.
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    fromTouch.motion.x = 99;
    source.Handle(fromTouch);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    source.Handle(finger);
    EXPECT_EQ(input().queuedEventCount(), 2);
    Step();
    // The mouse at y 50 from the top becomes 200 - 50 = 150 from the bottom. The finger at (0.25,
    // 0.75) becomes 0.25 * 100 = 25 and 200 - 0.75 * 200 = 50.
    EXPECT_EQ(input().mouse().position(), glm::vec2(30.0f, 150.0f));
    EXPECT_EQ(input().touchscreen().primaryPosition(), glm::vec2(25.0f, 50.0f));
    EXPECT_TRUE(input().HasDevice(engine::input::InputDeviceKind::Touchscreen));
}

TEST_F(SdlInputSourceTest, KeysCarryWhatTheyShowAndRepeatsAreIgnored) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_T;
    key.key.keysym.sym = 0x0435;  // "е" under a Russian layout
    source.Handle(key);
    SDL_Event repeat = key;
    repeat.key.repeat = 1;
    source.Handle(repeat);
    EXPECT_EQ(input().queuedEventCount(), 1);
    Step();
    // The key is told by its scancode, the physical place on the keyboard, while its display name
    // comes from the symbol of the layout. The event carries the small letter and the lookup uses
    // the capital.
    EXPECT_TRUE(input().keyboard().IsDown(Key::T));
    EXPECT_EQ(input().keyboard().FindKeyByDisplayName("Е"), Key::T);
}

TEST_F(SdlInputSourceTest, ListensToAStreamOfRawEventsUntilDestroyed) {
    engine::Event<const SDL_Event&> stream;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    {
        // The inner block ends the source's life between the two Invoke calls. The first key is
        // queued, the second meets no listener, so the count stays at 1.
        engine::input::SdlInputSource listening(input(), stream);
        stream.Invoke(key);
    }
    stream.Invoke(key);
    EXPECT_EQ(input().queuedEventCount(), 1);
    EXPECT_TRUE(stream.Empty());
}

}  // namespace
