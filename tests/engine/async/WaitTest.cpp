/*
 * Checks waits on conditions and on scene operations. A condition is checked once in the call and
 * then once in each frame until it holds or throws. A scene operation is awaited directly or
 * through WaitFor, and its awaiter resumes in the frame after the one whose end completed the
 * work. The scene tests register their builders first and then step the world frame by frame to
 * tell these moments apart.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ErrorCapture.h"
#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;
using async_test::ErrorCapture;

class WaitTest : public testing_support::WorldFixture {};

TEST_F(WaitTest, WaitUntilChecksNowThenOnceAFrame) {
    bool flag = false;
    int checks = 0;
    Task<> wait = WaitUntil([&] {
        ++checks;
        return flag;
    });
    // The first check is made inside the call. Three steps bring the count to 4, the step after
    // the flag is set makes it 5, and later steps add none because the wait is over.
    EXPECT_EQ(checks, 1);

    Step(3);
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(wait.IsCompleted());

    flag = true;
    EXPECT_FALSE(wait.IsCompleted());  // seen at the next check, not at once
    Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    Step(2);
    EXPECT_EQ(checks, 5);
}

TEST_F(WaitTest, AConditionThatAlreadyHoldsDoesNotWait) {
    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
    EXPECT_TRUE(WaitWhile([] { return false; }).IsCompleted());
}

TEST_F(WaitTest, WaitWhileEndsWhenTheConditionStops) {
    int remaining = 3;
    Task<> wait = WaitWhile([&] { return --remaining > 0; });  // checks see 2, 1, 0

    Step();
    EXPECT_FALSE(wait.IsCompleted());
    Step();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(WaitTest, AnErrorFromTheConditionEndsTheWaitWithIt) {
    int checks = 0;
    Task<> wait = WaitUntil([&]() -> bool {
        // The first check, inside the call, returns false; the second, in the step, throws. The
        // wait ends there, so the count stays at 2 in the following step.
        if (++checks == 2) {
            throw std::runtime_error("condition broke");
        }
        return false;
    });
    Step();

    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
    Step();
    EXPECT_EQ(checks, 2);
}

TEST_F(WaitTest, AnEmptyConditionIsRejected) {
    // The exception leaves the call itself and is not stored in a task, so a missing condition
    // shows up where it was passed.
    EXPECT_THROW((void)WaitUntil({}), std::invalid_argument);
}

// Registers two scenes by name: one that builds a single object, and one whose builder throws, to
// stand for a load that fails while the scene is being built.
class SceneOperationTest : public WaitTest {
protected:
    SceneOperationTest() {
        world().Scenes().AddToBuildList("Field", [](engine::Scene&) { engine::GameObject::Create("Stone"); });
        world().Scenes().AddToBuildList("Broken",
                                        [](engine::Scene&) { throw std::runtime_error("builder failed"); });
    }
};

// Records the frame in which the coroutine goes on, which lets the test tell the resumption from
// the building of the scene.
Task<> LoadsField(int& framesAtLoad) {
    std::shared_ptr<engine::AsyncOperation> load =
        engine::World::Current().Scenes().LoadSceneAsync("Field", engine::LoadSceneMode::Additive);
    co_await load;
    framesAtLoad = engine::World::Current().GetClock().frameCount();
}

TEST_F(SceneOperationTest, AwaitingALoadResumesOnceItIsDone) {
    world().Scenes().SetLoadFrames(3);
    int framesAtLoad = 0;
    Task<> task = LoadsField(framesAtLoad);

    Step(3);  // the scene is built at the end of the third frame
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_NE(world().Scenes().GetSceneByName("Field"), nullptr);

    // The scene was built after the third frame's continuations had run, so the awaiter resumes in
    // frame 4.
    Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(framesAtLoad, 4);
    EXPECT_NE(world().Scenes().FindGameObject("Stone"), nullptr);
}

TEST_F(SceneOperationTest, AnUnloadCanBeAwaitedToo) {
    world().Scenes().LoadScene("Field", engine::LoadSceneMode::Additive);
    // WaitFor wraps the operation in a task, so the test can ask for its state without a coroutine
    // of its own.
    Task<> unload = WaitFor(world().Scenes().UnloadSceneAsync("Field"));
    EXPECT_FALSE(unload.IsCompleted());

    Step(2);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(world().Scenes().GetSceneByName("Field"), nullptr);
    EXPECT_TRUE(WaitFor(nullptr).IsCompleted());  // unloading a scene that is not loaded gives no operation
}

// A task on an object of the scene it replaces: the object must outlive the call.
Task<> SwitchesToField(engine::GameObject& self, std::vector<std::string>& log) {
    co_await NextFrame();
    // Called from inside a frame, this returns a scene that is not loaded yet. The switch is put
    // off until the frame ends, which keeps the object behind self valid for the next line.
    engine::Scene& field = engine::World::Current().Scenes().LoadScene("Field");
    log.push_back(self.name() + " went on; field loaded: " + (field.isLoaded() ? "yes" : "no"));
}

TEST_F(SceneOperationTest, ASingleLoadFromATaskWaitsForTheEndOfTheFrame) {
    world().Scenes().AddToBuildList("Menu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
    // Outside a step the load takes effect at once, so the object can be looked up and
    // dereferenced two lines below.
    world().Scenes().LoadScene("Menu");
    std::vector<std::string> log;
    Task<> task = SwitchesToField(*world().Scenes().FindGameObject("Menu"), log);
    // Within this one step the task resumes, asks for the load and finishes, and then the end of
    // the frame replaces Menu with Field.
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, std::vector<std::string>{"Menu went on; field loaded: no"});
    EXPECT_EQ(world().Scenes().GetActiveScene()->name(), "Field");
    EXPECT_EQ(world().Scenes().FindGameObject("Menu"), nullptr);
}

TEST_F(SceneOperationTest, ALoadThatThrowsFailsTheAwaitingTask) {
    world().Scenes().SetLoadFrames(1);
    Task<> load = WaitFor(world().Scenes().LoadSceneAsync("Broken", engine::LoadSceneMode::Additive));

    // Set up before the step, because the report is made while the frame builds the scene.
    ErrorCapture errors;
    EXPECT_NO_THROW(Step());  // the frame that built the scene goes on; the error goes to the report
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"Loading scene 'Broken' threw: builder failed"});
    // As with a load that succeeds, the awaiting side learns the outcome one frame later, so the
    // task is faulted only after this second step.
    Step();
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), std::runtime_error);
}

}  // namespace
