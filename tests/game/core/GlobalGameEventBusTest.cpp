/*
 * Checks which listeners an event bus calls, in what order and how often, and what becomes of an
 * exception one of them throws. Most cases are rows of a table: a row arranges subscriptions on a
 * fresh Scene, kHeard is dispatched twice, and the names that listeners wrote to the shared log
 * are compared after each dispatch. The second dispatch reveals what listeners changed during the
 * first. The later tests build handlers from an explicit owner and number, or install
 * ReportedErrors to catch what the bus reports.
 */
#include "game/Utils/GlobalGameEventBus.h"

#include <exception>

#include <any>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/UnobservedErrors.h"
#include "game/Plugins/Utility/EventHandlerError.h"

namespace {

using Velto::GameEvent;
using Velto::GlobalGameEventBus;

constexpr GameEvent kHeard = GameEvent::RoundStarted;
constexpr GameEvent kOther = GameEvent::RoundEnded;

// Every listener is one object of the same class with the same method, so the table also shows that the
// object, not the method, tells handlers apart.
struct Listener {
    std::string name;
    // Must be set before the first call and outlive the listener's calls, since On uses it without
    // a null check.
    std::vector<std::string>* log = nullptr;
    std::function<void(Listener&)> onCall;  // what the listener does when called (may throw)
    int calls = 0;

    void On(GameEvent, const std::any&) {
        // The count and the log entry come before the action, so a listener that throws is still
        // logged and Once sees 1 on the first call.
        ++calls;
        log->push_back(name);
        if (onCall) {
            onCall(*this);
        }
    }
};

// The bus is handed addresses of the map's values and the listeners point at log, so a Scene must
// not be moved once set up. A std::map keeps its values in place when others are inserted.
struct Scene {
    GlobalGameEventBus bus;
    std::vector<std::string> log;
    std::map<std::string, Listener> listeners;

    // Throws on an unknown name, so a misspelt name in a row fails the test instead of adding a
    // listener with a null log.
    Listener& operator[](const std::string& name) { return listeners.at(name); }
    void Subscribe(const std::string& name, GameEvent e = kHeard) {
        bus.SubscribeTo(e, &(*this)[name], &Listener::On);
    }
    void Unsubscribe(const std::string& name, GameEvent e = kHeard) {
        // Passes the object and method again rather than a stored handle, so the bus has to
        // recognise the pair by equality.
        bus.UnsubscribeFrom(e, &(*this)[name], &Listener::On);
    }
};

// One row: arrange makes the subscriptions, and the two lists are the names expected in the log.
// The log is cleared between dispatches, so the second list does not include the first.
struct BusCase {
    const char* name;
    std::function<void(Scene&)> arrange;
    std::vector<std::string> firstDispatch;
    std::vector<std::string> secondDispatch;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name when a
// test fails.
void PrintTo(const BusCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the handler's action only on its first call.
std::function<void(Listener&)> Once(std::function<void()> action) {
    // The action is copied in because the returned function outlives this call. It goes by the
    // listener's own count, so a nested call of the same listener is already its second and does
    // not run the action again.
    return [action](Listener& self) {
        if (self.calls == 1) {
            action();
        }
    };
}

class EventBusTable : public testing::TestWithParam<BusCase> {};

TEST_P(EventBusTable, DispatchesTheListAsItStoodWhenTheDispatchBegan) {
    Scene scene;
    for (const char* name : {"A", "B", "C", "D"}) {
        // All four listeners exist in each row, subscribed or not, which lets a row unsubscribe D
        // without ever having subscribed it.
        scene.listeners[name] = Listener{name, &scene.log, {}, 0};
    }
    GetParam().arrange(scene);

    scene.bus.DispatchEvent(kHeard);
    EXPECT_EQ(scene.log, GetParam().firstDispatch) << "first dispatch";
    // Only the log is reset. The listeners' counts go on, so an action wrapped in Once that ran in
    // the first dispatch stays silent in the second.
    scene.log.clear();
    scene.bus.DispatchEvent(kHeard);
    EXPECT_EQ(scene.log, GetParam().secondDispatch) << "second dispatch";
}

using V = std::vector<std::string>;

// The function at the end names each test after its row, so row names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bus, EventBusTable,
    testing::Values(BusCase{"SubscriptionOrder",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                            },
                            V{"A", "B", "C"}, V{"A", "B", "C"}},
                    BusCase{"SameHandlerTwiceIsCalledOnce",
                            [](Scene& s) {
                                s.Subscribe("A");
                                // With a single listener, ignoring the duplicate and moving it to
                                // the end look alike; the next row tells them apart.
                                s.Subscribe("A");
                            },
                            V{"A"}, V{"A"}},
                    BusCase{"ResubscribingMovesTheHandlerToTheEnd",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                                // A is taken out of A, B, C and appended again, giving B, C, A.
                                // Ignoring the duplicate would leave A, B, C.
                                s.Subscribe("A");
                            },
                            V{"B", "C", "A"}, V{"B", "C", "A"}},
                    BusCase{"UnsubscribingMidListAndNeverSubscribed",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                                s.Unsubscribe("B");
                                // Neither this call nor the next matches an entry: D was never
                                // subscribed, and A is subscribed to kHeard, not kOther. Both must
                                // leave the list alone.
                                s.Unsubscribe("D");
                                s.Unsubscribe("A", kOther);
                            },
                            V{"A", "C"}, V{"A", "C"}},
                    BusCase{"UnsubscribingALaterHandlerDuringADispatch",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                                // C is still called by the dispatch during which it is removed. A
                                // listener must therefore stay valid until the running dispatch
                                // ends, even after unsubscribing.
                                s["A"].onCall = Once([&s] { s.Unsubscribe("C"); });
                            },
                            V{"A", "B", "C"}, V{"A", "B"}},
                    BusCase{"UnsubscribingItselfDuringADispatch",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                // Removing the handler that is running must not make the loop skip
                                // its neighbour: B still follows A.
                                s["A"].onCall = Once([&s] { s.Unsubscribe("A"); });
                            },
                            V{"A", "B"}, V{"B"}},
                    BusCase{"SubscribingDuringADispatchCountsFromTheNext",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                // D joins behind B but is first called in the second dispatch,
                                // where A no longer subscribes it.
                                s["A"].onCall = Once([&s] { s.Subscribe("D"); });
                            },
                            V{"A", "B"}, V{"A", "B", "D"}},
                    BusCase{"ResubscribingDuringADispatchCountsFromTheNext",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                                // The first dispatch neither calls A a second time nor disturbs B
                                // and C; the move to the end shows only in the second.
                                s["A"].onCall = Once([&s] { s.Subscribe("A"); });
                            },
                            V{"A", "B", "C"}, V{"B", "C", "A"}},
                    BusCase{"ReentrantDispatchOfAnotherEventRunsToItsEndFirst",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("D", kOther);
                                // Not wrapped in Once, so it nests in both dispatches. That ends
                                // by itself, because kOther reaches only D and never comes back to
                                // A.
                                s["A"].onCall = [&s](Listener&) { s.bus.DispatchEvent(kOther); };
                            },
                            V{"A", "D", "B"}, V{"A", "D", "B"}},
                    BusCase{"ReentrantDispatchOfTheSameEvent",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                // A logs and starts an inner dispatch, which logs A and B; then
                                // the outer one goes on to B, giving A, A, B, B. Without Once, A
                                // would start dispatches without end.
                                s["A"].onCall = Once([&s] { s.bus.DispatchEvent(kHeard); });
                            },
                            V{"A", "A", "B", "B"}, V{"A", "B"}},
                    BusCase{"AThrowingHandlerEndsOnlyThatDispatch",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("C");
                                // B logs before it throws, so the first list ends with B and C is
                                // cut off. The error does not cost B its subscription: the second
                                // dispatch runs through all three.
                                s["B"].onCall = Once([] { throw std::runtime_error("listener failed"); });
                            },
                            V{"A", "B"}, V{"A", "B", "C"}},
                    BusCase{"AThrowInANestedDispatchEndsOnlyTheNestedOne",
                            [](Scene& s) {
                                s.Subscribe("A");
                                s.Subscribe("B");
                                s.Subscribe("D", kOther);
                                s.Subscribe("C", kOther);
                                s["A"].onCall = Once([&s] { s.bus.DispatchEvent(kOther); });
                                // The throw cuts off C, which follows D, but stops at the inner
                                // dispatch, so the outer one continues with B. As an int is
                                // thrown, catching std::exception alone would not hold it.
                                s["D"].onCall = [](Listener&) { throw 42; };
                            },
                            V{"A", "D", "B"}, V{"A", "B"}}),
    [](const testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

TEST(GlobalGameEventBus, HandsTheEventAndItsPayloadToTheHandler) {
    GlobalGameEventBus bus;
    GameEvent seen = GameEvent::None;
    int wave = 0;
    const auto handler =
        GlobalGameEventBus::Handler::Make(nullptr, 1, [&](GameEvent e, const std::any& payload) {
            seen = e;
            // any_cast needs the exact type that was stored, which is why the dispatch below
            // spells out std::int32_t. Any other type would throw here and leave wave at 0.
            wave = std::any_cast<std::int32_t>(payload);
        });
    bus.SubscribeTo(GameEvent::RoundEnemyWaveSpawned, handler);
    bus.DispatchEvent(GameEvent::RoundEnemyWaveSpawned, std::int32_t{3});
    EXPECT_EQ(seen, GameEvent::RoundEnemyWaveSpawned);
    EXPECT_EQ(wave, 3);
}

TEST(GlobalGameEventBus, EventsThatNobodyHearsAndNonMembersAreIgnored) {
    GlobalGameEventBus bus;
    Listener a{"A", nullptr, {}, 0};
    std::vector<std::string> log;
    a.log = &log;
    const auto notAMember = static_cast<GameEvent>(999);
    // The listener is offered for this value before it is dispatched, so the empty log below shows
    // that the subscription had no effect.
    bus.SubscribeTo(notAMember, &a, &Listener::On);
    EXPECT_NO_THROW(bus.DispatchEvent(GameEvent::DiceBattleUpgraded));
    EXPECT_NO_THROW(bus.DispatchEvent(GameEvent::None, 1.5f));
    EXPECT_NO_THROW(bus.DispatchEvent(notAMember));
    EXPECT_NO_THROW(bus.UnsubscribeFrom(notAMember, &a, &Listener::On));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.HandlerCount(notAMember), 0u);
}

TEST(GlobalGameEventBus, ExplicitIdentitiesTellLambdasApart) {
    GlobalGameEventBus bus;
    int owner = 0;
    int calls = 0;
    const auto count = [&](GameEvent, const std::any&) { ++calls; };
    using Handler = GlobalGameEventBus::Handler;
    // Lambdas cannot be compared, so owner and number decide whether two handlers are the same.
    // The first two are equal and count once, so a dispatch adds 2 rather than 3.
    bus.SubscribeTo(kHeard, Handler::Make(&owner, 1, count));
    bus.SubscribeTo(kHeard, Handler::Make(&owner, 1, count));  // the same handler again
    bus.SubscribeTo(kHeard, Handler::Make(&owner, 2, count));
    bus.DispatchEvent(kHeard);
    EXPECT_EQ(calls, 2);

    // The lambda differs from the subscribed one, yet the entry is found by owner and number. Only
    // number 2 remains, so the next dispatch adds 1.
    bus.UnsubscribeFrom(kHeard, Handler::Make(&owner, 1, [](GameEvent, const std::any&) {}));
    calls = 0;
    bus.DispatchEvent(kHeard);
    EXPECT_EQ(calls, 1);
}

// A component seen through its second base must still be the same owner.
struct OtherBase {
    // The virtual destructor and the data member give this base storage of its own, so the
    // Reacting part of TwoBases usually starts at a different address than the whole object.
    virtual ~OtherBase() = default;
    int padding = 0;
};
struct Reacting {
    virtual ~Reacting() = default;
    void On(GameEvent, const std::any&) { ++calls; }
    int calls = 0;
};
struct TwoBases : OtherBase, Reacting {};

TEST(GlobalGameEventBus, OneObjectSeenThroughTwoBasesIsOneOwner) {
    GlobalGameEventBus bus;
    TwoBases component;
    bus.SubscribeTo(kHeard, &component, &Reacting::On);
    // This pointer leads to the Reacting part, the one above to the whole object. Comparing the
    // raw addresses could keep both entries and count 2 calls.
    bus.SubscribeTo(kHeard, static_cast<Reacting*>(&component), &Reacting::On);
    bus.DispatchEvent(kHeard);
    EXPECT_EQ(component.calls, 1);
}

// Collects what reaches the unobserved-error report while it lives.
class ReportedErrors {
public:
    // The installed handler captures this, so the object must not be copied, and the destructor
    // puts the previous handler back while errors still exists.
    ReportedErrors()
        : _previous(engine::async::SetUnobservedErrorHandler(
              [this](std::exception_ptr error) { errors.push_back(error); })) {}
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;
    ~ReportedErrors() { engine::async::SetUnobservedErrorHandler(_previous); }

    static std::string What(const std::exception_ptr& error) {
        // An exception_ptr gives no direct access to what it holds, so the error is rethrown and
        // caught here.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "(not a std::exception)";
        }
    }

    // Declared before _previous, so the list is already constructed when initialising _previous
    // installs the handler that writes to it.
    std::vector<std::exception_ptr> errors;

private:
    engine::async::UnobservedErrorHandler _previous;
};

TEST(GlobalGameEventBus, AHandlersErrorIsReportedNamingTheEvent) {
    Scene scene;
    scene.listeners.emplace("A", Listener{"A", &scene.log, {}, 0});
    scene.listeners.emplace("B", Listener{"B", &scene.log, {}, 0});
    scene["A"].onCall = [](Listener&) { throw std::runtime_error("listener failed"); };
    scene.Subscribe("A");
    scene.Subscribe("B");
    scene.bus.SubscribeTo(kOther,
                          GlobalGameEventBus::Handler::Make(nullptr, 7, [](GameEvent, const std::any&) {
                              throw 42;  // not even a std::exception
                          }));

    ReportedErrors reported;
    EXPECT_NO_THROW(scene.bus.DispatchEvent(kHeard));
    EXPECT_EQ(scene.log, std::vector<std::string>{"A"});  // the dispatch still ends at the error
    // Stops the test if nothing was reported, because the lines below index the list.
    ASSERT_EQ(reported.errors.size(), 1u);
    const std::string what = ReportedErrors::What(reported.errors[0]);
    // The text has to carry the event's name and the original message; Original() further down
    // gives back the exception itself.
    EXPECT_NE(what.find("RoundStarted"), std::string::npos) << what;
    EXPECT_NE(what.find("listener failed"), std::string::npos) << what;
    try {
        std::rethrow_exception(reported.errors[0]);
    } catch (const Velto::Utility::EventHandlerError& error) {
        EXPECT_EQ(ReportedErrors::What(error.Original()), "listener failed");
    } catch (...) {
        ADD_FAILURE() << "reported as another kind of error";
    }

    EXPECT_NO_THROW(scene.bus.DispatchEvent(kOther));
    // The first report is still in the list, so the second dispatch brings the size to 2.
    ASSERT_EQ(reported.errors.size(), 2u);
    EXPECT_NE(ReportedErrors::What(reported.errors[1]).find("RoundEnded"), std::string::npos);
}

}  // namespace
