/*
 * Checks when coroutines resume in relation to the freeing of the object they use. A component and
 * a plain owner each run a coroutine that touches their members while it unwinds, and a shared log
 * records the order of events. The first three tests end the component by Destroy, by scene unload
 * and by the end of the world, and expect the same order from all. The rest set CancelNow, which
 * resumes direct waiters inside the call, against Cancel, which leaves them to the next
 * continuation point.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::async;
using testing::ElementsAre;

// Walks until its object is destroyed; the catch block and a local's destructor use the component, as
// real game code does.
class Patroller : public engine::Component {
public:
    explicit Patroller(std::vector<std::string>& log) : _log(log) {}
    ~Patroller() override { _log.push_back("freed"); }

    void Start() override { Patrol().Forget(); }
    void OnDestroy() override { _log.push_back("OnDestroy"); }

private:
    struct Leaving {
        Patroller* owner;
        // Reads the owner's label while the coroutine unwinds, so the component must still be in
        // memory at that moment.
        ~Leaving() { owner->_log.push_back("local of " + owner->_label); }
    };

    Task<> Patrol() {
        const CancellationToken token = GetCancellationTokenOnDestroy(*this);
        // Declared outside the try block so that it outlives the catch, which puts "caught" ahead
        // of "local of" in the log.
        Leaving leaving{this};
        try {
            while (true) {
                co_await NextFrame(token);
                ++_laps;
            }
        } catch (const OperationCanceledException&) {
            // The exception ends here, so the patrol finishes normally and its local is destroyed
            // straight afterwards.
            _log.push_back("caught after " + std::to_string(_laps) + " laps");
        }
    }

    std::vector<std::string>& _log;
    std::string _label = "patroller";
    int _laps = 0;
};

class DestroyResumeTest : public testing_support::WorldFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(DestroyResumeTest, AWaiterOnTheDestroyTokenEndsBeforeTheObjectIsFreed) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.AddComponent<Patroller>(log);
    Step(3);  // started on the first frame, two laps since
    // The object goes at the end of the next frame, so the patrol still gets its lap in that
    // frame: two before, three in the log.
    engine::Object::Destroy(&walker);
    Step();
    EXPECT_THAT(log, ElementsAre("OnDestroy", "caught after 3 laps", "local of patroller", "freed"));
    // The coroutine has finished as well as the object, with no task left over.
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);
}

TEST_F(DestroyResumeTest, UnloadingTheSceneEndsTheWaitersBeforeFreeing) {
    world().Scenes().AddToBuildList("Field", [this](engine::Scene&) {
        engine::GameObject::Create("Walker").AddComponent<Patroller>(log);
    });
    world().Scenes().LoadScene("Field", engine::LoadSceneMode::Additive);
    Step(2);
    world().Scenes().UnloadSceneAsync("Field");
    Step();  // a lap in this frame too, before the unload at its end
    EXPECT_THAT(log, ElementsAre("OnDestroy", "caught after 2 laps", "local of patroller", "freed"));
}

TEST_F(DestroyResumeTest, EndingTheWorldEndsTheWaitersBeforeFreeing) {
    engine::GameObject::Create("Walker").AddComponent<Patroller>(log);
    Step(2);
    // Ends the world without running another frame, so the count stays at the single lap made in
    // the second frame. GoogleTest calls this again after the test body, so it has to bear a
    // second call.
    TearDown();
    EXPECT_THAT(log, ElementsAre("OnDestroy", "caught after 1 laps", "local of patroller", "freed"));
}

// An owner that cancels its own source as it goes, like a countdown held by a component.
class Countdown {
public:
    // Run starts in the constructor body, when the source and the flag it uses have been
    // constructed.
    explicit Countdown(std::vector<std::string>& log) : _log(log) { Run().Forget(); }
    // Resumes Run inside the destructor body, while the members it writes are still alive. A plain
    // Cancel would leave the coroutine to resume after they were gone.
    ~Countdown() { _source.CancelNow(); }

private:
    Task<> Run() {
        try {
            while (true) {
                co_await NextFrame(_source.Token());
            }
        } catch (const OperationCanceledException&) {
            _running = false;
            _log.push_back("ended");
        }
    }

    std::vector<std::string>& _log;
    CancellationTokenSource _source;
    bool _running = true;
};

TEST_F(DestroyResumeTest, CancelNowResumesTheWaitersInsideTheCall) {
    auto countdown = std::make_unique<Countdown>(log);
    Step(2);
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 1u);
    // No step follows before the checks, so the log line and the drop to zero tasks both come from
    // the destructor.
    countdown.reset();
    EXPECT_THAT(log, ElementsAre("ended"));
    EXPECT_EQ(TaskScheduler::Current().LiveTaskCount(), 0u);
}

Task<> AwaitsThenSignals(Task<> wait, TaskCompletionSource<>& signal, std::vector<std::string>& log) {
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        log.push_back("first resumed");
    }
    // Wakes whoever awaits the signal, but that waiter is queued and does not run inside this
    // call.
    signal.TrySetResult();
}

Task<> AwaitsSignal(Task<> signal, std::vector<std::string>& log) {
    co_await signal;
    log.push_back("second resumed");
}

TEST_F(DestroyResumeTest, WhatTheResumedTasksWakeInTurnWaitsForTheContinuationPoint) {
    CancellationTokenSource source;
    TaskCompletionSource<> signal;
    // Ten frames are far more than the test steps, so this wait ends through the cancel.
    Task<> first = AwaitsThenSignals(DelayFrames(10, source.Token()), signal, log);
    Task<> second = AwaitsSignal(signal.GetTask(), log);
    Step();
    // Reaches the coroutine waiting on the token and stops there; the second, woken by the first,
    // has to wait for the next step.
    source.CancelNow();
    EXPECT_THAT(log, ElementsAre("first resumed"));
    Step();
    EXPECT_THAT(log, ElementsAre("first resumed", "second resumed"));
}

TEST_F(DestroyResumeTest, PlainCancelStillResumesAtTheNextContinuationPoint) {
    CancellationTokenSource source;
    TaskCompletionSource<> signal;
    Task<> first = AwaitsThenSignals(NextFrame(source.Token()), signal, log);
    source.Cancel();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre("first resumed"));
}

}  // namespace
