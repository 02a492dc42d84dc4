/*
 * Drives cancellation from the bare token up to waits tied to game objects. The token tests use a
 * source by itself, with no world, and log which callbacks run and in what order. The fixture
 * tests run in a world and step its frames, because a canceled wait is marked at once while the
 * coroutine awaiting it resumes later, at a continuation point inside a step. Flags, logs and lap
 * counters are passed to the coroutines by reference, so a test must declare them before the tasks
 * that write to them.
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

class CancellationTest : public testing_support::WorldFixture {};

TEST(CancellationTokenTest, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> log;
    CancellationRegistration a = token.Register([&] { log.push_back("a"); });
    CancellationRegistration b = token.Register([&] { log.push_back("b"); });
    CancellationRegistration c = token.Register([&] { log.push_back("c"); });
    // Disposed before the cancel, so "b" must be missing from the log while "a" and "c" keep their
    // order.
    b.Dispose();

    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // The second cancel finds the callbacks already run; running them again would log "a" and "c"
    // twice.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));

    // The source is already canceled, so the callback runs inside Register itself and the log ends
    // with "late" without a further Cancel.
    CancellationRegistration late = token.Register([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late");
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTokenTest, ACallbackRemovedByAnEarlierOneDoesNotRun) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // Declared empty ahead of the first callback so that the callback can capture it by reference;
    // the real registration is assigned below, before anything is canceled.
    CancellationRegistration second;
    CancellationRegistration first = source.Token().Register([&] {
        log.push_back("first");
        // Runs in the middle of Cancel, while the second callback is still due, so the removal has
        // to take effect during the pass over the callbacks.
        second.Dispose();
    });
    second = source.Token().Register([&] { log.push_back("second"); });

    source.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(CancellationTokenTest, ManyRegistrationsComeAndGoAndTheRestRunInOrder) {
    CancellationTokenSource source;
    std::vector<int> log;
    std::vector<CancellationRegistration> registrations;
    for (int i = 0; i < 100; ++i) {
        registrations.push_back(source.Token().Register([&log, i] { log.push_back(i); }));
    }
    for (int i = 0; i < 100; ++i) {
        // Keeps 3, 13, 23 and so on up to 93, ten of the hundred; removing 3 afterwards leaves
        // nine, and the late one adds 100 at the end.
        if (i % 10 != 3) {
            registrations[static_cast<std::size_t>(i)].Dispose();  // far more gone than left
        }
    }
    registrations[3].Dispose();
    registrations[3].Dispose();  // a second dispose is harmless
    CancellationRegistration late = source.Token().Register([&log] { log.push_back(100); });

    source.Cancel();
    EXPECT_EQ(log, (std::vector<int>{13, 23, 33, 43, 53, 63, 73, 83, 93, 100}));
}

// A wait a frame at a time registers and removes the newest callback over and over, among older ones.
TEST(CancellationTokenTest, NewestRegistrationsComeAndGoAmongOlderOnesAndTheRestRunInOrder) {
    CancellationTokenSource source;
    std::vector<int> log;
    // The mark is captured by value because the callback outlives this call, while the log is
    // shared by reference.
    const auto add = [&](int mark) { return source.Token().Register([&log, mark] { log.push_back(mark); }); };
    CancellationRegistration kept = add(1);
    CancellationRegistration older = add(2);
    CancellationRegistration newest = add(3);
    older.Dispose();   // not the newest: left marked among the others
    newest.Dispose();  // the newest: the older one left marked is at the end now
    for (int frame = 0; frame < 5; ++frame) {
        // The registration goes out of scope at the end of each round and takes its callback with
        // it, so none of the marks 10 to 14 reaches the log.
        CancellationRegistration wait = add(10 + frame);
    }
    CancellationRegistration last = add(20);
    source.Cancel();
    EXPECT_EQ(log, (std::vector<int>{1, 20}));
}

TEST(CancellationTokenTest, ACallbackThatRemovesAnotherWhileItsCaptureGoesLeavesTheRestIntact) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // Registered ahead of the callback that will remove it, so the nested removal hits an older
    // entry than the one being removed.
    CancellationRegistration other = source.Token().Register([&] { log.push_back("other"); });
    // The capture's destructor disposes `other` while `self` is being removed.
    struct DisposesOnDestruction {
        CancellationRegistration* target = nullptr;
        ~DisposesOnDestruction() {
            if (target != nullptr) {
                target->Dispose();
            }
        }
    };
    auto guard = std::make_shared<DisposesOnDestruction>();
    guard->target = &other;
    // The callback body does nothing; what matters is its capture, which shares ownership of the
    // guard.
    CancellationRegistration self = source.Token().Register([guard] {});
    // Drops the test's own share, so the guard is destroyed when the callback is, and not at the
    // end of the test.
    guard.reset();
    CancellationRegistration kept = source.Token().Register([&] { log.push_back("kept"); });

    // Removing this callback destroys its capture, whose destructor disposes the other
    // registration before this call has returned. Both must be gone afterwards and "kept" must
    // still be in place.
    self.Dispose();
    source.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
}

TEST(CancellationTokenTest, TokensThatCannotBeCanceled) {
    // A default token belongs to no source, so nothing can cancel it.
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());

    CancellationToken orphan;
    {
        CancellationTokenSource source;
        // The token outlives its source. It can be canceled while the source exists and turns into
        // one that cannot once the scope ends.
        orphan = source.Token();
        EXPECT_TRUE(orphan.CanBeCanceled());
    }
    EXPECT_FALSE(orphan.CanBeCanceled());  // destroying a source does not cancel it
    EXPECT_FALSE(orphan.IsCancellationRequested());
    EXPECT_TRUE(CancellationToken::Canceled().IsCancellationRequested());
}

TEST(CancellationTokenTest, ALinkedSourceFollowsAnyOfItsParents) {
    CancellationTokenSource first;
    CancellationTokenSource second;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({first.Token(), second.Token()});

    // Canceling one parent is enough, and it does not spread sideways: the linked source follows
    // the second while the first stays as it was.
    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());

    // A parent canceled beforehand has no later event to wait for, so the linked source must be
    // canceled from the moment it is made.
    CancellationTokenSource fromCanceled =
        CancellationTokenSource::CreateLinked({CancellationToken::Canceled()});
    EXPECT_TRUE(fromCanceled.IsCancellationRequested());
}

TEST(CancellationTokenTest, ACallbackErrorIsReportedAndTheOthersStillRun) {
    // Takes over the unobserved-error handler for this test, so the exception thrown by the
    // callback can be read back as text.
    async_test::ErrorCapture errors;
    CancellationTokenSource source;
    bool secondRan = false;
    CancellationRegistration a = source.Token().Register([] { throw std::runtime_error("callback broke"); });
    CancellationRegistration b = source.Token().Register([&] { secondRan = true; });

    // The exception does not come out of Cancel. It goes to the handler, and the callback after
    // the failing one still runs.
    source.Cancel();
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"callback broke"});
}

// Waits on a condition that stays false, so the token alone can end it. The two flags tell the
// test whether the condition was polled after the cancel and whether the exception reached the
// coroutine. Both are references and must outlive the task.
Task<std::string> WaitsLong(CancellationToken token, bool& conditionCheckedAfterCancel, bool& canceled) {
    // Made before the co_await: GCC 12 destroys a lambda with value captures twice when it is written inside
    // a co_await expression.
    Task<> wait = WaitUntil(
        [&, token] {
            if (token.IsCancellationRequested()) {
                conditionCheckedAfterCancel = true;
            }
            return false;
        },
        token);
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        canceled = true;
        // Passing the exception on is what makes the task end as canceled; swallowing it here
        // would let the coroutine go on and return a value.
        throw;
    }
    co_return "finished";
}

TEST_F(CancellationTest, CancellingEndsTheWaitAtTheNextContinuationPoint) {
    CancellationTokenSource source;
    bool checkedAfterCancel = false;
    bool canceled = false;
    Task<std::string> task = WaitsLong(source.Token(), checkedAfterCancel, canceled);
    // Lets the wait go through ordinary frames first, so the cancel meets one that is already
    // under way.
    Step(2);

    source.Cancel();
    EXPECT_FALSE(canceled);  // no coroutine runs inside Cancel()
    Step();
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(task.IsCanceled());
    // The condition was not polled again after the cancel, so a condition that uses things torn
    // down by the canceler is not run once more.
    EXPECT_FALSE(checkedAfterCancel);
}

TEST_F(CancellationTest, EveryKindOfWaitEndsWithTheCancellation) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    // One wait of each kind, six in all, none of which could end by itself before the cancel on
    // the next statement.
    std::vector<Task<>> waits{NextFrame(token),    DelayFrames(5, token),
                              Delay(2.0f, token),  Delay(2.0f, DelayType::RealTime, token),
                              DelayMs(900, token), WaitWhile([] { return true; }, token)};
    source.Cancel();

    // These tasks come straight from the wait functions, with no coroutine to resume, so they
    // already read as canceled before any frame is stepped.
    for (const Task<>& wait : waits) {
        EXPECT_TRUE(wait.IsCanceled());
    }
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), waits.size());  // dropped at the next run
    Step();
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);
}

TEST_F(CancellationTest, AnAlreadyCanceledTokenEndsWaitsAtOnce) {
    const CancellationToken token = CancellationToken::Canceled();
    EXPECT_TRUE(NextFrame(token).IsCanceled());
    // A zero delay and a true condition would both complete at once by themselves, so these two
    // checks show that cancellation is looked at first.
    EXPECT_TRUE(Delay(0.0f, token).IsCanceled());
    EXPECT_TRUE(WaitUntil([] { return true; }, token).IsCanceled());
    EXPECT_EQ(TaskScheduler::Current().PendingWaitCount(), 0u);
}

TEST_F(CancellationTest, WaitUntilCanceledEndsWhenTheTokenIs) {
    CancellationTokenSource source;
    // Here the cancellation is the awaited event, so the task completes successfully instead of
    // ending as canceled.
    Task<> wait = WaitUntilCanceled(source.Token());
    // The ten second delay is far longer than the test, which leaves index 1, the cancellation
    // wait, as the winner.
    Task<std::size_t> race = WhenAny(Delay(10.0f), wait);
    Step();
    source.Cancel();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The wait is complete already, but the race learns of it at a continuation point and so needs
    // one more step.
    Step();
    EXPECT_EQ(race.Result(), 1u);
}

class Walker : public engine::Component {};

// Takes the token once, before the first wait, so the object is not touched again after the
// coroutine has been suspended. The exception from the delay is not caught, which ends the endless
// loop and leaves the task canceled.
Task<> PatrolUntilDestroyed(engine::GameObject& walker, int& laps) {
    const CancellationToken token = GetCancellationTokenOnDestroy(walker);
    while (true) {
        co_await Delay(0.5f, token);
        ++laps;
    }
}

TEST_F(CancellationTest, DestroyingTheObjectCancelsItsToken) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.AddComponent<Walker>();
    int laps = 0;
    Task<> patrol = PatrolUntilDestroyed(walker, laps);
    // Two delays of 0.5 s fit into 1.2 s, hence at least two laps.
    StepSeconds(1.2f);
    const int lapsBefore = laps;
    EXPECT_GE(lapsBefore, 2);

    // Destruction is put off to the end of the frame, so the patrol is still running right after
    // this call.
    engine::Object::Destroy(&walker);
    EXPECT_FALSE(patrol.IsCompleted());
    Step();  // destroyed at the end of this frame, and the patrol ends with it
    EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_EQ(laps, lapsBefore);
}

TEST_F(CancellationTest, TheDestroyTokenIsSharedAndAlreadyCanceledForADestroyedObject) {
    engine::GameObject& object = engine::GameObject::Create("Holder");
    CancellationToken first = GetCancellationTokenOnDestroy(object);
    // The first call attached a DestroyCancellation component to the object. Asking through that
    // component must find the same one instead of adding a second.
    CancellationToken second = GetCancellationTokenOnDestroy(*object.GetComponent<DestroyCancellation>());
    EXPECT_EQ(object.GetComponents<DestroyCancellation>().size(), 1u);

    engine::Object::Destroy(&object);
    EXPECT_TRUE(
        GetCancellationTokenOnDestroy(object).IsCancellationRequested());  // memory kept until frame end
    // A token handed out before Destroy waits for the real destruction at the end of the frame,
    // whereas one requested after Destroy, as above, is canceled from the start.
    EXPECT_FALSE(first.IsCancellationRequested());
    Step();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(CancellationTest, UnloadingTheSceneCancelsTheTokensOfItsObjects) {
    world().Scenes().AddToBuildList("Arena", [](engine::Scene&) { engine::GameObject::Create("Guard"); });
    world().Scenes().LoadScene("Arena", engine::LoadSceneMode::Additive);
    // The load is done by the time LoadScene returns, so the object can be looked up without
    // stepping a frame.
    engine::GameObject* guard = world().Scenes().FindGameObject("Guard");
    ASSERT_NE(guard, nullptr);
    CancellationToken token = GetCancellationTokenOnDestroy(*guard);

    Task<> unload = WaitFor(world().Scenes().UnloadSceneAsync("Arena"));
    Step();
    EXPECT_TRUE(token.IsCancellationRequested());
}

// Takes no token of its own, so any cancellation has to come from the wrapper around it.
Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrames(frames);
    co_return value;
}

TEST_F(CancellationTest, WithCancellationGivesATokenToAnyAwait) {
    CancellationTokenSource source;
    TaskCompletionSource<int> completion;
    // The completion is left unset, so this wrapper can end through the token alone, while the one
    // below gets its value after a frame and is finished before the cancel.
    Task<int> guarded = WithCancellation(completion.GetTask(), source.Token());
    Task<int> finishes = WithCancellation(ValueAfterFrames(1, 8), source.Token());
    Step();
    EXPECT_EQ(finishes.Result(), 8);

    source.Cancel();
    Step();
    EXPECT_TRUE(guarded.IsCanceled());
    EXPECT_FALSE(completion.IsCompleted());  // the guarded task itself goes on
    // Succeeds because cancelling the wrapper did not settle the task it was guarding.
    EXPECT_TRUE(completion.TrySetResult(1));
}

TEST(CancellationTeardownTest, ATokenOfAnObjectThatDiesWithTheWorldLeavesNothingBehind) {
    int laps = 0;
    // Declared outside the world's scope so that its state can be read after the world is gone.
    Task<> patrol;
    {
        engine::World world;
        engine::GameObject& walker = engine::GameObject::Create("Walker");
        patrol = PatrolUntilDestroyed(walker, laps);
        // Three frames of 0.2 s make 0.6 s, enough for one 0.5 s lap. The object is not destroyed
        // by hand, so its token is canceled by the end of the world.
        world.StepFrames(3, 0.2f);
    }
    EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_GE(laps, 1);
}

TEST_F(CancellationTest, ACanceledTaskIsNotAnUnobservedError) {
    async_test::ErrorCapture errors;
    CancellationTokenSource source;
    bool checked = false;
    bool canceled = false;
    // Nobody holds the task after this, so an error ending it would go to the handler; the empty
    // message list shows that a cancellation does not count as one.
    WaitsLong(source.Token(), checked, canceled).Forget();
    source.Cancel();
    Step();

    EXPECT_TRUE(canceled);
    EXPECT_TRUE(errors.messages().empty());
}

}  // namespace
