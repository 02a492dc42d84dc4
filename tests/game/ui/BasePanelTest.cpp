/*
 * Exercises the show and hide sequences of BasePanel, which run partly at once and partly after an
 * awaited step. The main test panel lets a test supply that step, often a task held open by a
 * TaskCompletionSource, so the state can be checked before, during and after the wait. Step moves
 * the world on so that waiting sequences can resume. The fixture also catches errors that no one
 * awaited, which is how failures inside a sequence become visible. Later tests cover overlapping
 * calls, failing steps, destroyed panels, camera setup and injection.
 */
#include "game/UI/BasePanel.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/async/Waits.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/EmptyPanel.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using engine::async::Task;
using engine::async::TaskCompletionSource;
using Velto::Runeclash::UI::BasePanel;
using Velto::Runeclash::UI::EmptyPanel;
using Velto::Runeclash::UI::UIPanels;

// A screen whose steps are whatever the test hands it; it counts how often each step ran.
class StepPanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return UIPanels::Cards; }

    // Left empty, these fall back to the BasePanel steps. They may be set after the panel is
    // built, since they are read only when a step runs.
    std::function<Task<>()> showStep;
    std::function<Task<>()> hideStep;
    int showSteps = 0;
    int hideSteps = 0;

protected:
    Task<> OnShow() override {
        // Counted before the step is called, so a step that throws or never finishes is still
        // counted.
        ++showSteps;
        return showStep ? showStep() : BasePanel::OnShow();
    }
    Task<> OnHide() override {
        ++hideSteps;
        return hideStep ? hideStep() : BasePanel::OnHide();
    }
};

// The defaults give an inactive panel with both canvases; tests override single fields with
// designated initializers such as {.active = true}.
struct PanelLayout {
    bool active = false;
    bool withStatic = true;
};

class BasePanelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The handler captures this, so it must not stay installed once the fixture is gone;
        // TearDown puts the old one back.
        _previousHandler = engine::async::SetUnobservedErrorHandler(
            [this](std::exception_ptr error) { _reported.push_back(error); });
    }
    void TearDown() override {
        // The world goes down first, while the handler is still in place, so errors that surface
        // during teardown still land in _reported.
        WorldFixture::TearDown();
        engine::async::SetUnobservedErrorHandler(_previousHandler);
    }

    // A panel object with a dynamic canvas and (optionally) a static one, built as a scene builder would:
    // the canvases are set before the creation step. Both canvases start inactive.
    template <class T = StepPanel>
    T& MakePanel(PanelLayout layout = {}) {
        // The batch lives until the function returns, which holds the creation step back until
        // SetCanvases has run.
        engine::CreationBatch batch(world());
        engine::GameObject& object = engine::GameObject::Create("Panel");
        object.SetActive(layout.active);
        engine::GameObject& dynamicObject = object.CreateChild("Dynamic");
        dynamicObject.SetActive(false);
        engine::ui::Canvas& dynamicCanvas = dynamicObject.AddComponent<engine::ui::Canvas>();
        engine::ui::Canvas* staticCanvas = nullptr;
        if (layout.withStatic) {
            engine::GameObject& staticObject = object.CreateChild("Static");
            staticObject.SetActive(false);
            staticCanvas = &staticObject.AddComponent<engine::ui::Canvas>();
        }
        T& panel = object.AddComponent<T>();
        panel.SetCanvases(&dynamicCanvas, staticCanvas);
        return panel;
    }

    // Reads the canvas object's own flag and says nothing about its parent: a canvas can be active
    // here while the panel's object is inactive.
    static bool Active(engine::ui::Canvas* canvas) { return canvas->gameObject().activeSelf(); }

    // Filled by the unobserved error handler. Tests that loop over several cases clear it at the
    // start of each round.
    std::vector<std::exception_ptr> _reported;

private:
    engine::async::UnobservedErrorHandler _previousHandler;
};

// An exception_ptr can't be inspected directly, so it is rethrown to reach what(). The pointer
// must not be null, and an exception that doesn't derive from std::exception passes on to the
// caller.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST_F(BasePanelTest, TheCreationStepTakesTheObjectsActiveStateAndTheDynamicRect) {
    StepPanel& hidden = MakePanel({.active = false});
    StepPanel& shown = MakePanel({.active = true});

    EXPECT_FALSE(hidden.IsShown());
    EXPECT_TRUE(shown.IsShown());
    EXPECT_EQ(shown.DynamicRect(), &shown.DynamicCanvas()->rectTransform());
}

TEST_F(BasePanelTest, ShowActivatesAtOnceAwaitsTheStepThenTurnsOnTheStaticCanvasAndCallsBack) {
    // The gate keeps the show step pending until SetResult, which splits the sequence into a part
    // before the wait and a part after it.
    TaskCompletionSource<> gate;
    StepPanel& panel = MakePanel();
    panel.showStep = [&gate] { return gate.GetTask(); };
    int callbacks = 0;

    panel.Show([&callbacks] { ++callbacks; });

    // There has been no Step yet, so this much of the show must happen inside the Show call
    // itself.
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(Active(panel.DynamicCanvas()));
    EXPECT_EQ(panel.DynamicRect(), &panel.DynamicCanvas()->rectTransform());  // created on first activation
    EXPECT_EQ(panel.showSteps, 1);
    // Several steps pass with the gate closed, which shows that the static canvas and the callback
    // wait for the step to finish and not for a number of frames.
    Step(3);
    EXPECT_FALSE(Active(panel.StaticCanvas()));
    EXPECT_EQ(callbacks, 0);

    gate.SetResult();
    Step();
    EXPECT_TRUE(Active(panel.StaticCanvas()));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(BasePanelTest, ShowOnAShownPanelDoesNothing) {
    // The two rounds start from different states: after a first Show the step count is 1 and the
    // static canvas is on, while a panel that began active has count 0 and its static canvas off.
    // That is why the values are recorded and compared instead of being fixed.
    for (bool startsActive : {false, true}) {
        SCOPED_TRACE(startsActive ? "active in the scene" : "shown by a first Show");
        StepPanel& panel = MakePanel({.active = startsActive});
        if (!startsActive) {
            panel.Show();
            Step();
        }
        const int stepsBefore = panel.showSteps;
        const bool staticBefore = Active(panel.StaticCanvas());
        int callbacks = 0;

        panel.Show([&callbacks] { ++callbacks; });
        Step();

        EXPECT_EQ(panel.showSteps, stepsBefore);
        // The callback of an ignored Show is dropped, not called at once, so callers can't rely on
        // it to learn that the panel is up.
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(Active(panel.StaticCanvas()), staticBefore);
    }
}

TEST_F(BasePanelTest, HideMarksHiddenAtOnceAndDeactivatesEverythingAfterTheStep) {
    TaskCompletionSource<> gate;
    StepPanel& panel = MakePanel();
    panel.Show();
    Step();
    panel.hideStep = [&gate] { return gate.GetTask(); };

    panel.Hide();
    // IsShown tells the requested state and changes inside the call; the objects stay active until
    // the hide step is over, so the two disagree during the wait.
    EXPECT_FALSE(panel.IsShown());
    Step(3);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(Active(panel.DynamicCanvas()));
    EXPECT_TRUE(Active(panel.StaticCanvas()));

    gate.SetResult();
    Step();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(Active(panel.DynamicCanvas()));
    EXPECT_FALSE(Active(panel.StaticCanvas()));
}

TEST_F(BasePanelTest, HideTwiceRunsTheHideStepOnce) {
    StepPanel& panel = MakePanel({.active = true});
    // The two-frame delay puts the second Hide in the middle of the first one, and Step(4)
    // outlasts it so that the third Hide meets a finished one.
    panel.hideStep = [] { return engine::async::DelayFrames(2); };

    panel.Hide();
    panel.Hide();
    Step(4);
    panel.Hide();
    Step();

    EXPECT_EQ(panel.hideSteps, 1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(BasePanelTest, HideOnAPanelThatStartsInactiveDoesNothing) {
    StepPanel& panel = MakePanel({.active = false});

    panel.Hide();
    Step();

    // A panel that was never shown already counts as hidden, so Hide returns before it reaches the
    // step.
    EXPECT_EQ(panel.hideSteps, 0);
}

TEST_F(BasePanelTest, AHideDuringAShowStepGoesAheadAndTheShowFinishesOnTheHiddenPanel) {
    TaskCompletionSource<> showGate;
    StepPanel& panel = MakePanel();
    panel.showStep = [&showGate] { return showGate.GetTask(); };
    int callbacks = 0;

    panel.Show([&callbacks] { ++callbacks; });
    Step();
    // The hide doesn't wait for the pending show: its default step finishes and the object is off
    // while the show gate is still closed.
    panel.Hide();
    Step();
    EXPECT_EQ(panel.hideSteps, 1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(Active(panel.DynamicCanvas()));

    showGate.SetResult();
    Step();
    EXPECT_FALSE(panel.IsShown());
    // The resumed show doesn't check whether a hide came in between. It still turns the static
    // canvas on and calls back, so a callback is no proof that the panel is on screen.
    EXPECT_TRUE(Active(panel.StaticCanvas()));
    EXPECT_EQ(callbacks, 1);
}

// A level-up soon after a pick shows the panel again while its hide is still running: the show waits for the
// hide to finish and then shows, so the panel ends on screen.
TEST_F(BasePanelTest, AShowDuringAHideStepWaitsForTheHideAndEndsShown) {
    TaskCompletionSource<> hideGate;
    StepPanel& panel = MakePanel({.active = true});
    panel.hideStep = [&hideGate] { return hideGate.GetTask(); };
    int callbacks = 0;

    panel.Hide();
    Step();
    panel.Show([&callbacks] { ++callbacks; });
    panel.Show([&callbacks] { ++callbacks; });  // a second show is the same show
    // IsShown is already true while the show only waits, which is why the second Show counts as a
    // repeat and its callback is dropped, leaving one call in total.
    Step(2);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.showSteps, 0);  // not before the hide is over

    hideGate.SetResult();
    Step(2);
    EXPECT_EQ(panel.showSteps, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(Active(panel.DynamicCanvas()));
    EXPECT_TRUE(Active(panel.StaticCanvas()));

    // An empty function sends OnHide back to the base step.
    panel.hideStep = {};
    panel.Hide();  // and it still hides normally afterwards
    Step();
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(BasePanelTest, AHideAfterAWaitingShowCancelsTheShow) {
    TaskCompletionSource<> hideGate;
    StepPanel& panel = MakePanel({.active = true});
    panel.hideStep = [&hideGate] { return hideGate.GetTask(); };
    int callbacks = 0;

    panel.Hide();
    panel.Show([&callbacks] { ++callbacks; });
    // This Hide only withdraws the waiting show. The first hide is still running and finishes the
    // job, so the hide step count stays at 1 and the dropped show never reaches its step or
    // callback.
    panel.Hide();
    hideGate.SetResult();
    Step(3);

    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(panel.showSteps, 0);
    EXPECT_EQ(panel.hideSteps, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(BasePanelTest, APanelWithoutAStaticCanvasShowsAndHides) {
    StepPanel& panel = MakePanel({.withStatic = false});
    int callbacks = 0;

    panel.Show([&callbacks] { ++callbacks; });
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(panel.StaticCanvas(), nullptr);
    panel.Hide();
    Step();

    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(Active(panel.DynamicCanvas()));
    // Nothing reported means neither sequence failed on the null static canvas.
    EXPECT_TRUE(_reported.empty());
}

// A step fails either when it is called or later, while the sequence waits for it.
struct FailingStep {
    const char* name;
    // Holds a function and not a Task, so each panel that uses it starts a fresh step.
    std::function<Task<>()> step;
};

Task<> FailAfterAFrame() {
    // Waiting one frame first makes the error arrive through the task, when the sequence is
    // already suspended on it.
    co_await engine::async::NextFrame();
    throw std::runtime_error("step failed");
}

const std::vector<FailingStep>& FailingSteps() {
    // The first lambda contains no co_await or co_return, so it is an ordinary function and throws
    // straight out of the call, before a Task exists. It needs the written return type because its
    // body would otherwise deduce void.
    static const std::vector<FailingStep> steps = {
        {"at once", []() -> Task<> { throw std::runtime_error("step failed"); }},
        {"after a frame", [] { return FailAfterAFrame(); }},
    };
    return steps;
}

TEST_F(BasePanelTest, AnErrorInTheShowStepStopsTheShowAndReachesTheReport) {
    for (const FailingStep& failing : FailingSteps()) {
        SCOPED_TRACE(failing.name);
        _reported.clear();
        StepPanel& panel = MakePanel();
        panel.showStep = failing.step;
        int callbacks = 0;

        panel.Show([&callbacks] { ++callbacks; });
        // Two steps are enough for both cases, including the one that fails a frame late.
        Step(2);

        ASSERT_EQ(_reported.size(), 1u);
        EXPECT_EQ(Message(_reported[0]), "step failed");
        // A failed show is not rolled back: the panel still counts as shown, with its static
        // canvas off and its callback never run. A further Show would be ignored until a Hide.
        EXPECT_TRUE(panel.IsShown());
        EXPECT_FALSE(Active(panel.StaticCanvas()));
        EXPECT_EQ(callbacks, 0);
    }
}

TEST_F(BasePanelTest, AnErrorInTheHideStepStopsTheHideAndReachesTheReport) {
    for (const FailingStep& failing : FailingSteps()) {
        SCOPED_TRACE(failing.name);
        _reported.clear();
        StepPanel& panel = MakePanel({.active = true});
        panel.hideStep = failing.step;

        panel.Hide();
        Step(2);

        ASSERT_EQ(_reported.size(), 1u);
        EXPECT_EQ(Message(_reported[0]), "step failed");
        // The opposite state to a failed show: the panel counts as hidden, yet its object stays
        // active because deactivation comes after the step.
        EXPECT_FALSE(panel.IsShown());
        EXPECT_TRUE(panel.gameObject().activeSelf());
    }
}

TEST_F(BasePanelTest, ASequenceWhosePanelWasDestroyedStopsWithoutTouchingIt) {
    TaskCompletionSource<> gate;
    StepPanel& panel = MakePanel();
    panel.showStep = [&gate] { return gate.GetTask(); };
    panel.Show([] { ADD_FAILURE() << "the callback of a destroyed panel ran"; });
    // The panel is destroyed while its show is suspended, and the gate opens only afterwards, so
    // the sequence resumes with no panel left. It must end without running the callback or raising
    // an error.
    engine::Object::Destroy(&panel.gameObject());
    Step();

    gate.SetResult();
    Step();

    EXPECT_TRUE(_reported.empty());
}

TEST_F(BasePanelTest, SetCameraPutsBothCanvasesOnTheMainCameraAtThePlaneDistance) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    // SetCamera takes no argument, so the panels have to find this camera by its main camera tag.
    camera.SetMainCameraTag(true);

    StepPanel& panel = MakePanel({.active = true});
    StepPanel& custom = MakePanel({.active = true});
    custom.SetDistance(25.0f);
    StepPanel& single = MakePanel({.active = true, .withStatic = false});
    // The three panels cover the default distance of 60, a custom one of 25, and a missing static
    // canvas, which SetCamera has to skip.
    for (StepPanel* p : {&panel, &custom, &single}) {
        p->SetCamera();
    }

    EXPECT_FLOAT_EQ(panel.Distance(), 60.0f);
    for (StepPanel* p : {&panel, &custom, &single}) {
        std::vector<engine::ui::Canvas*> canvases = {p->DynamicCanvas()};
        if (p->StaticCanvas() != nullptr) {
            canvases.push_back(p->StaticCanvas());
        }
        for (engine::ui::Canvas* canvas : canvases) {
            EXPECT_EQ(canvas->renderMode(), engine::ui::CanvasRenderMode::ScreenSpaceCamera);
            EXPECT_EQ(canvas->worldCamera(), &camera);
            EXPECT_FLOAT_EQ(canvas->planeDistance(), p->Distance());
        }
    }
}

// A screen with collaborators of its own, written the way the game's screens are.
class CollaboratorPanel final : public BasePanel {
public:
    using InjectBase = BasePanel;
    // Overridden here so that *this has the derived type when it reaches Inject; the same line in
    // the base class would pass a BasePanel.
    void InjectFrom(engine::di::Container& container) override { container.Inject(*this); }
    // Doesn't forward to the base, so a bus found in the base must have come from the container
    // injecting that part separately.
    void Construct(Velto::GlobalGameEventBus* bus) { ownBus = bus; }
    UIPanels PanelType() const override { return UIPanels::Settings; }

    Velto::GlobalGameEventBus* BaseBus() const { return EventBus(); }
    Velto::GlobalGameEventBus* ownBus = nullptr;
};

TEST_F(BasePanelTest, InjectionGivesTheBaseItsBusAndRunsADerivedConstructToo) {
    // Declared before the container, so it outlives it. The container is given the object itself,
    // and comparing addresses below shows that the panels received this bus and not a copy.
    Velto::GlobalGameEventBus bus;
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(bus);
    std::unique_ptr<engine::di::Container> container = builder.Build();
    EmptyPanel& empty = MakePanel<EmptyPanel>();
    CollaboratorPanel& derived = MakePanel<CollaboratorPanel>();

    container->InjectGameObject(empty.gameObject());
    container->InjectGameObject(derived.gameObject());

    EXPECT_EQ(derived.BaseBus(), &bus);
    EXPECT_EQ(derived.ownBus, &bus);
    EXPECT_EQ(empty.PanelType(), UIPanels::None);
    container->Dispose();
}

}  // namespace
