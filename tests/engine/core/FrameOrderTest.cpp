/*
 * Pins down the order of work within a frame and how many fixed steps a frame gets. Handlers
 * registered for the frame phases and Recorder components write to one log, so component calls,
 * handlers, destructions and scene loading can be compared as a single sequence. The tests build
 * their own worlds, since each needs its own fixed step length or cap.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using core_test::Recorder;
using engine::FramePhase;
using engine::GameObject;
using testing::ElementsAre;

namespace {

// The order written in World.h, checked in one frame that has exactly one fixed step.
TEST(FrameOrderTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still calls the components
    // The frames below are 0.25 s long as well, so each holds one fixed step; 0.25 is exact in
    // binary, so no rounding error builds up.
    engine::World world(engine::WorldOptions{.seed = 1, .fixedDeltaTime = 0.25f});
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"},
        {FramePhase::FixedUpdate, "FixedUpdateHandlers"},
        {FramePhase::Update, "UpdateHandlers"},
        {FramePhase::TaskContinuations, "TaskContinuations"},
        {FramePhase::Tweens, "Tweens"},
        {FramePhase::LateUpdate, "LateUpdateHandlers"},
        {FramePhase::NavigationAnimation, "NavigationAnimation"},
        {FramePhase::EndOfFrame, "EndOfFrame"},
        {FramePhase::Render, "Render"},
    };
    for (const auto& [phase, name] : phases) {
        // The name is copied into the handler as a string of its own.
        world.AddPhaseHandler(phase, [&log, n = std::string(name)] { log.push_back(n); });
    }
    auto& old = GameObject::Create("old").AddComponent<Recorder>(log, "old");
    world.Step(0.25f);  // old starts; it was not started yet during this frame's fixed step
    log.clear();

    auto& fresh = GameObject::Create("fresh").AddComponent<Recorder>(log, "new");
    // old was created first and updates first, so fresh is destroyed after its Start but before
    // its own Update: the expected log has new:Start and no new:Update.
    old.onUpdate = [&] { engine::Object::Destroy(&fresh.gameObject()); };
    fresh.onDestroy = [] {};
    // A queued load that is due this frame is built after the destructions.
    world.Scenes().AddToBuildList("Queued", [&log](engine::Scene&) { log.push_back("SceneLoad"); });
    // One load frame makes the scene due in the very next Step.
    world.Scenes().SetLoadFrames(1);
    auto load = world.Scenes().LoadSceneAsync("Queued", engine::LoadSceneMode::Additive);
    // Drops the calls made while fresh was created, so the log holds one frame only.
    log.clear();
    world.Step(0.25f);
    // Components run before the handlers of the same phase. new has no FixedUpdate because its
    // Start comes after the fixed step.
    EXPECT_THAT(log, ElementsAre("Input", "old:FixedUpdate", "FixedUpdateHandlers", "new:Start", "old:Update",
                                 "UpdateHandlers", "TaskContinuations", "Tweens", "old:LateUpdate",
                                 "LateUpdateHandlers", "NavigationAnimation", "EndOfFrame", "new:OnDisable",
                                 "new:OnDestroy", "SceneLoad", "Render"));
    EXPECT_TRUE(load->isDone());
}

TEST(FrameOrderTest, FixedStepsFollowGameTime) {
    struct Case {
        float timeScale;
        int expectedSteps;
    };
    // 60 frames of 1/60 s are one second of real time. At scale 2 that is 2 s of game time, and 2
    // / 0.02 gives 100 steps; at scale 0 game time stands still and none run.
    for (const Case c : {Case{1.0f, 50}, Case{2.0f, 100}, Case{0.5f, 25}, Case{0.0f, 0}}) {
        // A new world for each case, so no leftover time carries over.
        engine::World world(engine::WorldOptions{.seed = 1, .fixedDeltaTime = 0.02f});
        int steps = 0;
        world.AddPhaseHandler(FramePhase::FixedUpdate, [&] { ++steps; });
        world.GetClock().SetTimeScale(c.timeScale);
        world.StepFrames(60, 1.0f / 60.0f);
        EXPECT_EQ(steps, c.expectedSteps) << "time scale " << c.timeScale;
    }
}

TEST(FrameOrderTest, FixedStepsPerFrameAreCapped) {
    engine::World world(engine::WorldOptions{.seed = 1, .fixedDeltaTime = 0.01f, .maxFixedStepsPerFrame = 5});
    int steps = 0;
    world.AddPhaseHandler(FramePhase::FixedUpdate, [&] { ++steps; });
    // One second would need 100 steps of 0.01 s; the cap lets 5 run and the rest are dropped.
    world.Step(1.0f);
    EXPECT_EQ(steps, 5);
    steps = 0;
    world.Step(0.01f);
    EXPECT_EQ(steps, 1);  // the dropped backlog does not come back
}

TEST(FrameOrderTest, HandlersRunInRegistrationOrderAndCanBeRemoved) {
    engine::World world;
    std::vector<int> calls;
    world.AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(1); });
    const auto second = world.AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(2); });
    world.AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(3); });
    world.Step(0.1f);
    // Taking out the middle handler must leave the order of the other two as it was.
    EXPECT_TRUE(world.RemovePhaseHandler(FramePhase::Update, second));
    world.Step(0.1f);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 1, 3));
}

}  // namespace
