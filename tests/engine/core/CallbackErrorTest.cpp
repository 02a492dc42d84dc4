/*
 * Checks that an exception leaving a component callback or a phase handler is reported while the
 * rest of the frame still runs. A component that fails in one chosen callback shares a world with
 * a healthy counter, and the test is repeated for each callback name. Later tests go to the
 * reporting functions directly, to check what the wrapped error holds and that one error is not
 * reported twice. ReportCapture collects the messages the tests compare.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CallbackError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/ReportCapture.h"
#include "tests/support/WorldFixture.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

// Throws from the one callback it is told to, and logs every call it gets.
class Faulty : public engine::Component {
public:
    // Keeps a reference to the log, so the vector must outlive every call the component gets.
    Faulty(std::vector<std::string>& log, std::string failIn) : _log(log), _failIn(std::move(failIn)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The throw comes before the logging, so the failing call leaves no entry in the log. The
    // exception text carries the callback's name, which the test looks for in the report.
    void Note(const std::string& call) {
        if (call == _failIn) {
            throw std::runtime_error("broke in " + call);
        }
        // Per-frame calls are left out, so the log holds just the one-time and switching calls.
        if (call != "FixedUpdate" && call != "Update" && call != "LateUpdate") {
            _log.push_back(name() + ":" + call);
        }
    }

    std::vector<std::string>& _log;
    std::string _failIn;
};

// Counts its per-frame calls, to show the frame went on past the faulty one.
class Counter : public engine::Component {
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    int updates = 0;
    int lateUpdates = 0;
};

class CallbackErrorTest : public testing_support::WorldFixture,
                          public testing::WithParamInterface<const char*> {
protected:
    // One fixed step a frame.
    CallbackErrorTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = kDt}) {}
    std::vector<std::string> log;
    core_test::ReportCapture report;
};

TEST_P(CallbackErrorTest, ACallbackThatThrowsIsReportedWithTheObjectsNameAndTheFrameGoesOn) {
    const std::string failing = GetParam();
    int renders = 0;
    world().AddPhaseHandler(engine::FramePhase::Render, [&] { ++renders; });
    GameObject& bad = GameObject::Create("Faulty");
    bad.AddComponent<Faulty>(log, failing);
    // Created after the faulty object, so its per-frame calls come behind the throwing one.
    Counter& after = GameObject::Create("After").AddComponent<Counter>();
    GameObject& doomed = GameObject::Create("Doomed");
    // Two frames take the objects through Start and the per-frame calls. The third, after the
    // Destroy calls, brings OnDisable and OnDestroy, so a single run reaches whichever callback
    // was chosen.
    Step(2);
    engine::Object::Destroy(&bad);
    engine::Object::Destroy(&doomed);
    Step();

    // A failing Update throws in more than one frame, so the message is looked for among the
    // others instead of matching the whole list.
    EXPECT_THAT(report.messages(), testing::Contains(failing + " of 'Faulty' threw: broke in " + failing));
    // One update for each of the three frames, the one with the destructions included.
    EXPECT_EQ(after.updates, 3);
    EXPECT_EQ(after.lateUpdates, 3);
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(world().Scenes().FindGameObject("Doomed", true), nullptr);  // the destructions still ran
    // The calls after the faulty one still came.
    if (failing == "Awake") {
        EXPECT_THAT(log, testing::Contains("Faulty:OnEnable"));
    }
    if (failing == "OnDisable") {
        EXPECT_THAT(log, testing::Contains("Faulty:OnDestroy"));
    }
}

// Each name serves both as the callback to fail in and as the start of the expected message, so it
// must match the string passed to Note exactly.
INSTANTIATE_TEST_SUITE_P(EveryCallback, CallbackErrorTest,
                         testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                         "OnDisable", "OnDestroy"));

class PhaseErrorTest : public testing_support::WorldFixture {
protected:
    core_test::ReportCapture report;
};

TEST_F(PhaseErrorTest, APhaseHandlerThatThrowsIsReportedAndTheOthersRun) {
    std::vector<std::string> ran;
    // Registered first, so the second Update handler shows that the same phase goes on, and the
    // Render handler that later phases do.
    world().AddPhaseHandler(engine::FramePhase::Update, [] { throw std::logic_error("handler broke"); });
    world().AddPhaseHandler(engine::FramePhase::Update, [&] { ran.push_back("next update handler"); });
    world().AddPhaseHandler(engine::FramePhase::Render, [&] { ran.push_back("render"); });
    EXPECT_NO_THROW(Step());
    EXPECT_THAT(ran, ElementsAre("next update handler", "render"));
    EXPECT_THAT(report.messages(), ElementsAre("Update handler threw: handler broke"));
}

TEST(CallbackErrorReportTest, KeepsTheCallTheObjectAndTheOriginalError) {
    core_test::ReportCapture report;
    std::exception_ptr seen;
    // The previous handler is kept so that it can be put back; the temporary one writes to the
    // local variable seen.
    engine::UnobservedErrorHandler previous =
        engine::SetUnobservedErrorHandler([&](std::exception_ptr error) { seen = error; });
    try {
        throw std::out_of_range("index 9");
    } catch (...) {
        // No error is passed in: the one being handled is picked up, so the call has to be made
        // inside a catch block.
        engine::CallbackError::ReportCurrent("Update", "Spawner");
    }
    // Put back before the ASSERT, which returns from the test on failure and would leave a handler
    // referring to a dead local.
    engine::SetUnobservedErrorHandler(std::move(previous));
    ASSERT_NE(seen, nullptr);
    try {
        std::rethrow_exception(seen);
    } catch (const engine::CallbackError& e) {
        EXPECT_STREQ(e.what(), "Update of 'Spawner' threw: index 9");
        EXPECT_EQ(e.callback(), "Update");
        EXPECT_EQ(e.objectName(), "Spawner");
        // The cause is the original exception with its own type, not just a copy of its text.
        EXPECT_THROW(std::rethrow_exception(e.cause()), std::out_of_range);
    }
}

}  // namespace

namespace {

TEST(UnobservedErrorReportTest, OneErrorIsReportedOnceEvenWhenItComesBackWrappedOrRethrown) {
    core_test::ReportCapture report;
    const std::exception_ptr load = std::make_exception_ptr(std::runtime_error("scene broke"));
    try {
        std::rethrow_exception(load);
    } catch (...) {
        engine::CallbackError::ReportCurrent("Loading scene 'Arena'", "");
    }
    // The load error was already reported as the cause of a CallbackError, so passing it bare adds
    // no message.
    engine::ReportUnobservedError(load);  // a task that awaited the load fails with the same error
    engine::ReportUnobservedError(load);
    // Same type and text but a separate exception object, so it is reported: identity decides, not
    // the message.
    engine::ReportUnobservedError(std::make_exception_ptr(std::runtime_error("scene broke")));  // another one
    EXPECT_THAT(report.messages(), ElementsAre("Loading scene 'Arena' threw: scene broke", "scene broke"));
}

}  // namespace
