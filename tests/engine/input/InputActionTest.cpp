/*
 * Drives input actions with queued key, mouse and touch events and checks the phases, values and
 * frame queries that come out. Queuing an event changes nothing by itself: the next Step processes
 * it, and the action's callbacks then run. The usual path is to add an action and its bindings,
 * enable it, queue events, step, and compare the callback log. Later tests cover binding masks,
 * device lists, loss of focus, and actions that are disabled or destroyed along the way.
 */
#include <stdexcept>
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
using engine::input::Key;
using engine::input::MouseButton;
using engine::input::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A binding finds its action by name, so the action text must match one in the map it is added to.
// Groups matter only where a test sets a binding mask.
InputBinding Bind(std::string action, std::string path, std::string groups = {},
                  std::string interactions = {}) {
    InputBinding b;
    b.action = std::move(action);
    b.path = std::move(path);
    b.groups = std::move(groups);
    b.interactions = std::move(interactions);
    return b;
}

class InputActionTest : public input_test::InputFixture {
protected:
    // The map must exist already, so call Add or AddActionMap first.
    InputActionMap& map() { return *asset.FindActionMap("Test"); }
    // Makes the action "A", creating its map on first use, and records its phases in the log. It
    // adds no binding; each test does that itself.
    InputAction& Add(InputActionType type, std::string interactions = {}, bool initialStateCheck = false) {
        if (asset.FindActionMap("Test") == nullptr) {
            asset.AddActionMap("Test");
        }
        InputAction& action = map().AddAction("A", type, "", "", std::move(interactions), initialStateCheck);
        input_test::Record(action, log);
        return action;
    }
    // Only queues the event, so a Step has to follow before the action sees it.
    void Press(Key key) { input().QueueKey(key, true); }
    void Release(Key key) { input().QueueKey(key, false); }

    InputActionAsset asset{"Set"};
    std::vector<std::string> log;
};

struct InteractionCase {
    const char* name;
    const char* interactions;
    float holdSeconds;  // between press and release
    // The callbacks in the order they must arrive, with nothing extra.
    std::vector<std::string> expected;
};

class InteractionTest : public InputActionTest, public testing::WithParamInterface<InteractionCase> {};

TEST_P(InteractionTest, PressAndReleaseGiveThePhases) {
    const InteractionCase& c = GetParam();
    InputAction& action = Add(InputActionType::Button, c.interactions);
    map().AddBinding(Bind("A", "<Keyboard>/space"));
    action.Enable();
    Press(Key::Space);
    Step();
    // The press is processed by the step before this, so the hold time starts counting from a key
    // that is already down.
    StepSeconds(c.holdSeconds);
    Release(Key::Space);
    Step();
    EXPECT_EQ(log, c.expected) << c.name;
    // Holds for every case: once the key is up, the action is ready for another press, whether it
    // performed or not.
    EXPECT_EQ(action.phase(), engine::input::InputActionPhase::Waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, InteractionTest,
    testing::Values(
        InteractionCase{"none", "", 0.1f, {"started", "performed", "canceled"}},
        InteractionCase{"press only", "Press", 0.1f, {"started", "performed", "canceled"}},
        InteractionCase{"release only", "Press(behavior=1)", 0.1f, {"started", "performed"}},
        InteractionCase{
            "press and release", "Press(behavior=2)", 0.1f, {"started", "performed", "performed"}},
        InteractionCase{"hold released early", "Hold", 0.2f, {"started", "canceled"}},
        InteractionCase{"hold long enough", "Hold", 0.5f, {"started", "performed", "canceled"}},
        InteractionCase{"hold with its own time", "Hold(duration=1)", 0.5f, {"started", "canceled"}},
        InteractionCase{"tap", "Tap", 0.1f, {"started", "performed"}},
        InteractionCase{"tap held too long", "Tap", 0.4f, {"started", "canceled"}}),
    [](const testing::TestParamInfo<InteractionCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "hold
        // released early" becomes "hold_released_early".
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(InputActionTest, APressAndAReleaseInOneFrameBothReachTheCallbacksAndTheFrameQueries) {
    InputAction& action = Add(InputActionType::Button, "Press(behavior=2)");
    map().AddBinding(Bind("A", "<Mouse>/press"));
    action.Enable();
    input().QueueMouseButton(MouseButton::Left, true, {10.0f, 20.0f});
    // Both events wait in the same queue, so a single step has to handle press and release in
    // turn. Looking only at the final state would miss the click.
    input().QueueMouseButton(MouseButton::Left, false, {10.0f, 20.0f});
    Step();
    EXPECT_THAT(log, ElementsAre("started", "performed", "performed"));
    EXPECT_TRUE(action.WasPressedThisFrame());
    EXPECT_TRUE(action.WasReleasedThisFrame());
    // IsPressed tells the state at the end of the frame, while the two frame queries remember that
    // each change happened during it.
    EXPECT_FALSE(action.IsPressed());
    Step();
    EXPECT_FALSE(action.WasPressedThisFrame());
    EXPECT_FALSE(action.WasReleasedThisFrame());
}

TEST_F(InputActionTest, FrameQueriesHoldForTheFrameOfTheChangeOnly) {
    InputAction& action = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Keyboard>/a"));
    action.Enable();
    Press(Key::A);
    Step();
    EXPECT_TRUE(action.WasPressedThisFrame());
    EXPECT_TRUE(action.WasPerformedThisFrame());
    EXPECT_TRUE(action.IsPressed());
    EXPECT_TRUE(action.ReadValue<bool>());
    EXPECT_FLOAT_EQ(action.ReadValue<float>(), 1.0f);
    // A step without events still starts a new frame: the frame queries fall back to false, but
    // the key stays pressed.
    Step();
    EXPECT_FALSE(action.WasPressedThisFrame());
    EXPECT_TRUE(action.IsPressed());
    Release(Key::A);
    Step();
    EXPECT_TRUE(action.WasReleasedThisFrame());
    EXPECT_FALSE(action.IsPressed());
}

// Bindings added together reach an enabled action as ones added one by one do; one naming no action stops
// the lot before any is added.
TEST_F(InputActionTest, BindingsAddedTogetherDriveAnEnabledAction) {
    InputAction& action = Add(InputActionType::Button);
    action.Enable();
    map().AddBindings({Bind("A", "<Keyboard>/a"), Bind("A", "<Keyboard>/b")});
    // The binding to C is valid, yet it is dropped with the bad one, so the count stays at 2.
    EXPECT_THROW(map().AddBindings({Bind("A", "<Keyboard>/c"), Bind("Missing", "<Keyboard>/d")}),
                 std::invalid_argument);
    EXPECT_EQ(map().bindings().size(), 2u);
    Press(Key::B);
    Step();
    EXPECT_TRUE(action.WasPressedThisFrame());
    Release(Key::B);
    // C goes down in the frame where B goes up. Had its binding slipped in, the action would still
    // be pressed after the step.
    Press(Key::C);
    Step();
    EXPECT_FALSE(action.IsPressed());
}

TEST_F(InputActionTest, PassThroughFollowsTheControlThatChangedLast) {
    InputAction& action = Add(InputActionType::PassThrough);
    // The touch binding is added first, so the mouse winning below cannot come from the order of
    // the bindings.
    map().AddBinding(Bind("A", "<Touchscreen>/primaryTouch/position"));
    map().AddBinding(Bind("A", "<Mouse>/position"));
    action.Enable();
    input().QueueMouseMove({300.0f, 400.0f});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(300.0f, 400.0f));
    EXPECT_EQ(action.activeControl(), "<Mouse>/position");
    input().QueueTouch(7, TouchPhase::Began, {20.0f, 30.0f});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(20.0f, 30.0f));
    EXPECT_EQ(action.activeControl(), "<Touchscreen>/primaryTouch/position");
    // A pass-through action reports each change as performed, with no started or canceled around
    // it.
    EXPECT_THAT(log, ElementsAre("performed", "performed"));
}

TEST_F(InputActionTest, DeltaAddsUpOverAFrameAndReturnsToZero) {
    InputAction& action = Add(InputActionType::PassThrough);
    map().AddBinding(Bind("A", "<Mouse>/delta"));
    action.Enable();
    // Positions are absolute, and the first one has nothing before it to differ from, so it adds
    // no movement. The other two give (5, 2) and (10, 8), which add up to (15, 10).
    input().QueueMouseMove({10.0f, 10.0f});
    input().QueueMouseMove({15.0f, 12.0f});
    input().QueueMouseMove({25.0f, 20.0f});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(15.0f, 10.0f));
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.0f));
}

TEST_F(InputActionTest, AKeyHeldWhenEnabledPressesOnlyWithTheInitialStateCheck) {
    asset.AddActionMap("Test");
    InputAction& plain = map().AddAction("Plain", InputActionType::Button);
    // The final true asks for the initial state check; apart from its name, this is the only
    // difference from "Plain".
    InputAction& checked = map().AddAction("Checked", InputActionType::Button, "", "", "", true);
    map().AddBinding(Bind("Plain", "<Keyboard>/space"));
    map().AddBinding(Bind("Checked", "<Keyboard>/space"));
    std::vector<std::string> plainLog;
    std::vector<std::string> checkedLog;
    input_test::Record(plain, plainLog);
    input_test::Record(checked, checkedLog);
    // The key goes down before the set is enabled, so neither action sees the press itself.
    Press(Key::Space);
    Step();
    asset.Enable();
    // The initial check takes effect in this step, with no new event queued.
    Step();
    EXPECT_THAT(checkedLog, ElementsAre("started", "performed"));
    EXPECT_THAT(plainLog, IsEmpty());
    Release(Key::Space);
    Step();
    Press(Key::Space);
    Step();
    EXPECT_THAT(plainLog, ElementsAre("started", "performed")) << "a fresh press after the release counts";
}

TEST_F(InputActionTest, TwoDirectionCompositeReadsKeysByWhatTheyShow) {
    asset.AddActionMap("Test");
    InputAction& move = map().AddAction("Move", InputActionType::Value, "", "", "", true);
    // The parts name no composite of their own; they share its action and are added right after
    // it.
    InputBinding composite;
    composite.action = "Move";
    composite.path = "2DVector";
    composite.isComposite = true;
    map().AddBinding(composite);
    // "#(W)" means the key that shows W, wherever it sits, and not a fixed key.
    for (const auto& [part, key] : std::vector<std::pair<std::string, std::string>>{
             {"up", "#(W)"}, {"down", "#(S)"}, {"left", "#(A)"}, {"right", "#(D)"}}) {
        InputBinding b = Bind("Move", "<Keyboard>/" + key, "Keyboard");
        b.name = part;
        b.isPartOfComposite = true;
        map().AddBinding(b);
    }
    move.Enable();
    Press(Key::W);
    Step();
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f, 1.0f));
    Press(Key::D);
    Step();
    // W and D together give (1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.7071 on
    // each axis.
    EXPECT_NEAR(move.ReadValue<glm::vec2>().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(move.ReadValue<glm::vec2>().y, 0.7071f, 1e-4f);
    Release(Key::W);
    Release(Key::D);
    Step();
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f));
    EXPECT_EQ(move.phase(), engine::input::InputActionPhase::Waiting);
}

TEST_F(InputActionTest, ACyrillicBindingFollowsTheLayout) {
    InputAction& action = Add(InputActionType::Button);
    // The letter is the Cyrillic one, which looks like a Latin E but is a different character. It
    // is upper case here and lower case in the event below, so the match must ignore case.
    map().AddBinding(Bind("A", "<Keyboard>/#(Е)"));
    action.Enable();
    Press(Key::T);  // a Latin layout: T shows "T"
    Step();
    EXPECT_FALSE(action.IsPressed());
    Release(Key::T);
    // A Russian layout: the same key shows "е" (lower case, as the window system reports it).
    input().QueueEvent(engine::input::InputEvent::KeyEvent(Key::T, true, "е"));
    Step();
    EXPECT_TRUE(action.IsPressed());
}

TEST_F(InputActionTest, TheBindingMaskAndTheDeviceListChooseTheBindingsThatCount) {
    InputAction& action = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Touchscreen>/primaryTouch/press", "Touch"));
    map().AddBinding(Bind("A", "<Mouse>/press", "Keyboard"));
    action.Enable();
    // Set while the action is enabled, so the mask has to take effect without enabling it again.
    // The mouse binding is in another group and stops counting.
    asset.SetBindingMask(InputBinding::MaskByGroup("Touch"));
    input().QueueMouseButton(MouseButton::Left, true, {});
    Step();
    EXPECT_FALSE(action.IsPressed());
    input().QueueTouch(1, TouchPhase::Began, {5.0f, 5.0f});
    Step();
    EXPECT_TRUE(action.IsPressed());
    EXPECT_EQ(action.activeControl(), "<Touchscreen>/primaryTouch/press");

    asset.SetBindingMask(std::nullopt);
    // The device list now shuts out the touchscreen. The mouse button was pressed while its
    // binding was masked and has not been released, so the action has to pick up that state
    // without a new mouse event.
    asset.SetDevices(std::vector{engine::input::InputDeviceKind::Mouse});
    input().QueueTouch(1, TouchPhase::Ended, {5.0f, 5.0f});
    Step();
    EXPECT_TRUE(action.IsPressed()) << "the mouse is still down";
    EXPECT_EQ(action.activeControl(), "<Mouse>/press");
}

TEST_F(InputActionTest, DisablingAnActionInProgressCancelsIt) {
    InputAction& action = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Keyboard>/a"));
    action.Enable();
    Press(Key::A);
    Step();
    action.Disable();
    // Disable sends the cancel itself; no step is needed.
    EXPECT_THAT(log, ElementsAre("started", "performed", "canceled"));
    EXPECT_EQ(action.phase(), engine::input::InputActionPhase::Disabled);
    EXPECT_FALSE(action.IsPressed());
    Release(Key::A);
    Step();
    // The later release adds nothing, as a disabled action no longer hears its keys.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(InputActionTest, ACallbackMayDisableItsOwnAction) {
    InputAction& action = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Keyboard>/a"));
    // Disabling from inside started ends the press there: canceled follows, and performed is never
    // sent.
    action.started.Add([&](const auto&) { action.Disable(); });
    action.Enable();
    Press(Key::A);
    Step();
    EXPECT_THAT(log, ElementsAre("started", "canceled"));
    EXPECT_FALSE(action.enabled());
}

TEST_F(InputActionTest, ASecondFingerDoesNotTakeOverThePrimaryTouch) {
    InputAction& press = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Touchscreen>/press"));
    press.Enable();
    input().QueueTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    input().QueueTouch(2, TouchPhase::Began, {90.0f, 90.0f});
    input().QueueTouch(2, TouchPhase::Moved, {95.0f, 95.0f});
    Step();
    EXPECT_EQ(input().touchscreen().primaryPosition(), glm::vec2(10.0f, 10.0f));
    input().QueueTouch(1, TouchPhase::Ended, {12.0f, 10.0f});
    Step();
    EXPECT_FALSE(press.IsPressed()) << "the primary touch lifted; finger 2 is not primary";
    // Finger 2 is still counted as down, though it does not take the primary place.
    EXPECT_EQ(input().touchscreen().activeTouchCount(), 1);
    EXPECT_THAT(log, ElementsAre("started", "performed", "canceled"));
}

TEST_F(InputActionTest, LosingTheFocusReleasesEverything) {
    InputAction& action = Add(InputActionType::Button);
    map().AddBinding(Bind("A", "<Keyboard>/a"));
    action.Enable();
    Press(Key::A);
    Step();
    // No release of the key is queued. A window without focus may never hear of one, so losing
    // focus has to count as the release, or the key would stay stuck down.
    input().QueueEvent(engine::input::InputEvent::FocusLostEvent());
    Step();
    EXPECT_FALSE(action.IsPressed());
    EXPECT_THAT(log, ElementsAre("started", "performed", "canceled"));
}

// Uses no fixture, because the world has to end before the asset does.
TEST(InputActionLifetimeTest, ActionsOutlivingTheirWorldAreSafeToDisableAndDestroy) {
    auto asset = std::make_unique<InputActionAsset>("Set");
    InputAction& action = asset->AddActionMap("M").AddAction("A", InputActionType::Button);
    {
        engine::World world;
        action.Enable();
        EXPECT_EQ(engine::input::InputSystem::Current().enabledActionCount(), 1);
    }
    // The world and its input system are gone by now, so neither this call nor the asset's
    // destruction may reach for them.
    action.Disable();
    asset.reset();
}

TEST_F(InputActionTest, ADestroyedSetLeavesTheSystem) {
    auto other = std::make_unique<InputActionAsset>("Other");
    other->AddActionMap("M").AddAction("A", InputActionType::Button).Enable();
    EXPECT_EQ(input().enabledActionCount(), 1);
    // Destroying the asset must take its enabled action out of the system, since nobody disabled
    // it first.
    other.reset();
    EXPECT_EQ(input().enabledActionCount(), 0);
    // An event and a step after that check that the system no longer touches the destroyed action.
    Press(Key::A);
    Step();
}

}  // namespace
