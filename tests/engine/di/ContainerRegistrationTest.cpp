/*
 * Checks how services are registered, built, shared and injected within a single container. Each
 * test fills the fixture's builder, turns it into a container with Build, and then resolves
 * services or injects objects made outside. The sample types declare what they need through an
 * Inject list for the constructor and through an injection method for what comes afterwards.
 * Object addresses show which instance was handed out, and small logs show the order of the steps.
 * The later part covers failures: missing contracts, duplicates, cycles and null arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RegistrationException.h"
#include "engine/di/ResolutionException.h"

namespace engine::di {
namespace {

// A small set of services shaped like the game's: interfaces, a profile behind several of them,
// collaborators.
class IWatcher {
public:
    virtual ~IWatcher() = default;
    virtual int Id() const = 0;
};
class IChecker {
public:
    virtual ~IChecker() = default;
};
class ISaver {
public:
    virtual ~ISaver() = default;
};

// Counts CamWatcher constructions. It is shared by the whole file, so the fixture sets it to zero
// before each test.
int g_built = 0;

class CamWatcher : public IWatcher {
public:
    CamWatcher() { ++g_built; }
    int Id() const override { return 7; }
};

// Multiple inheritance: each contract sits at a different address inside the object.
class Profile : public IChecker, public ISaver {
public:
    int value = 0;
};

class Bus {};

// Takes its collaborators as a pointer, a reference and a pointer to const, so one build covers
// all three forms. The Inject list must match the constructor's parameters in order.
class Consumer {
public:
    using Inject = Args<Bus*, Profile&, const IWatcher*>;
    Consumer(Bus* bus, Profile& profile, const IWatcher* watcher)
        : bus(bus), profile(&profile), watcher(watcher) {
        // Only the bus is checked. A direct caller can pass a null watcher and still get an
        // object.
        if (bus == nullptr) {
            throw ArgumentNullException("bus");
        }
    }
    Bus* bus;
    Profile* profile;
    const IWatcher* watcher;
};

class Log {
public:
    std::vector<std::string> entries;
};

// Constructor collaborators and an injection method on one built service.
class Screen {
public:
    using Inject = Args<Log*>;
    // Writes to the log at once, so the log must be resolved before the Screen is built.
    explicit Screen(Log* log) : log(log) { log->entries.push_back("ctor"); }
    // Runs after the constructor, with its arguments resolved by the container. Until then bus
    // stays null.
    void Construct(Bus* bus) {
        log->entries.push_back("construct");
        this->bus = bus;
    }
    Log* log;
    Bus* bus = nullptr;
};

class ContainerRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { g_built = 0; }
    ContainerBuilder builder;
};

TEST_F(ContainerRegistrationTest, ByTypeIsBuiltOnFirstResolveAndShared) {
    builder.Register<CamWatcher>();
    auto container = builder.Build();
    // Build only records how to make the service; the constructor waits for the first Resolve.
    EXPECT_EQ(g_built, 0);
    CamWatcher& first = container->Resolve<CamWatcher>();
    CamWatcher& second = container->Resolve<CamWatcher>();
    EXPECT_EQ(g_built, 1);
    EXPECT_EQ(&first, &second);
    // Registered under its own type only.
    EXPECT_EQ(container->TryResolve<IWatcher>(), nullptr);
}

TEST_F(ContainerRegistrationTest, ContractOnlyRegistrationDoesNotResolveByItsOwnType) {
    // The first type is the one to build and those after it are the contracts it answers to.
    // CamWatcher is not repeated among the contracts, so it cannot be resolved by its own name.
    builder.RegisterAs<CamWatcher, IWatcher>();
    auto container = builder.Build();
    EXPECT_EQ(container->Resolve<IWatcher>().Id(), 7);
    EXPECT_FALSE(container->HasRegistration<CamWatcher>());
    EXPECT_EQ(container->TryResolve<CamWatcher>(), nullptr);
    // For a type that is not registered, TryResolve returns null while Resolve throws.
    EXPECT_THROW(container->Resolve<CamWatcher>(), ResolutionException);
}

TEST_F(ContainerRegistrationTest, OneObjectBehindSeveralContracts) {
    // Profile is listed twice on purpose: first as the type to build, then as one of its
    // contracts.
    builder.RegisterAs<Profile, Profile, IChecker, ISaver>();
    auto container = builder.Build();
    Profile& profile = container->Resolve<Profile>();
    // The cast gives the address of the IChecker part inside the object, which is what the
    // container has to return. Handing out the object's plain address for every contract would
    // break the ISaver case.
    EXPECT_EQ(&container->Resolve<IChecker>(), static_cast<IChecker*>(&profile));
    EXPECT_EQ(&container->Resolve<ISaver>(), static_cast<ISaver*>(&profile));
    // Going back down from ISaver reaches the same object, so the three contracts share one
    // instance.
    EXPECT_EQ(dynamic_cast<Profile*>(&container->Resolve<ISaver>()), &profile);
}

TEST_F(ContainerRegistrationTest, ExistingObjectIsRegisteredUnderItsOwnType) {
    Profile profile;
    const Bus bus;
    builder.RegisterInstance(profile);
    // A const object is registered under const Bus, so it is resolved with the const in the type.
    builder.RegisterInstance(bus);
    auto container = builder.Build();
    EXPECT_EQ(&container->Resolve<Profile>(), &profile);
    EXPECT_EQ(&container->Resolve<const Bus>(), &bus);
    EXPECT_EQ(container->TryResolve<IChecker>(), nullptr);
}

TEST_F(ContainerRegistrationTest, ExistingObjectUnderContracts) {
    Profile profile;
    // The object's own type comes first and is not a contract unless it is listed again.
    builder.RegisterInstanceAs<Profile, ISaver>(profile);
    auto container = builder.Build();
    EXPECT_EQ(&container->Resolve<ISaver>(), static_cast<ISaver*>(&profile));
    EXPECT_EQ(container->TryResolve<Profile>(), nullptr);
}

TEST_F(ContainerRegistrationTest, SharedExistingObjectIsKeptAliveByTheContainer) {
    auto log = std::make_shared<Log>();
    std::weak_ptr<Log> weak = log;
    // Moving the pointer in leaves the test with only a weak one. The builder is still alive at
    // the end, so the final check also shows that it holds no share of its own after Build.
    builder.RegisterInstance(std::move(log));
    auto container = builder.Build();
    EXPECT_FALSE(weak.expired());
    container.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ContainerRegistrationTest, ConstructorReceivesItsCollaboratorsFromTheContainer) {
    Bus bus;
    builder.RegisterInstance(bus);
    builder.Register<Profile>();
    builder.RegisterAs<CamWatcher, IWatcher>();
    builder.Register<Consumer>();
    auto container = builder.Build();
    Consumer& consumer = container->Resolve<Consumer>();
    EXPECT_EQ(consumer.bus, &bus);
    // Profile and IWatcher were first built for the Consumer. Resolving them afterwards returns
    // the same shared instances.
    EXPECT_EQ(consumer.profile, &container->Resolve<Profile>());
    EXPECT_EQ(consumer.watcher, &container->Resolve<IWatcher>());
}

TEST_F(ContainerRegistrationTest, BuiltServiceGetsConstructorThenInjectionMethod) {
    Log log;
    Bus bus;
    builder.RegisterInstance(log);
    builder.RegisterInstance(bus);
    builder.Register<Screen>();
    auto container = builder.Build();
    Screen& screen = container->Resolve<Screen>();
    EXPECT_EQ(screen.bus, &bus);
    // The constructor's entry comes first, so Construct can rely on a finished object.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"ctor", "construct"}));
}

TEST_F(ContainerRegistrationTest, MissingContractErrorNamesTheContract) {
    auto container = builder.Build();
    try {
        container->Resolve<IWatcher>();
        // Without this line the test would pass silently if Resolve did not throw.
        FAIL() << "expected a ResolutionException";
    } catch (const ResolutionException& error) {
        // The name is the full one, with its namespaces, so equally named types in different
        // places can be told apart.
        EXPECT_EQ(error.Contract(), "engine::di::(anonymous namespace)::IWatcher");
        EXPECT_NE(std::string(error.what()).find("IWatcher"), std::string::npos);
    }
}

TEST_F(ContainerRegistrationTest, MissingCollaboratorErrorNamesItAndTheServiceBeingBuilt) {
    builder.Register<Profile>();
    builder.RegisterAs<CamWatcher, IWatcher>();
    builder.Register<Consumer>();  // Bus is missing
    auto container = builder.Build();
    try {
        container->Resolve<Consumer>();
        FAIL() << "expected a ResolutionException";
    } catch (const ResolutionException& error) {
        const std::string message = error.what();
        // Bus is the first entry in Consumer's list, so its lookup is the one that fails. The
        // quotes match the missing type itself, and the service being built is looked for
        // separately.
        EXPECT_NE(message.find("'engine::di::(anonymous namespace)::Bus'"), std::string::npos) << message;
        EXPECT_NE(message.find("Consumer"), std::string::npos) << message;
    }
    // A failed build keeps nothing and fails the same way again.
    EXPECT_THROW(container->Resolve<Consumer>(), ResolutionException);
}

TEST_F(ContainerRegistrationTest, SecondRegistrationOfAContractInOneContainerIsRejected) {
    builder.RegisterAs<CamWatcher, IWatcher>();
    try {
        // The clash is reported by the second registration itself, before any Build.
        builder.RegisterAs<CamWatcher, IWatcher>();
        FAIL() << "expected a RegistrationException";
    } catch (const RegistrationException& error) {
        EXPECT_NE(std::string(error.what()).find("IWatcher"), std::string::npos);
    }
}

TEST_F(ContainerRegistrationTest, ResolvingTheContainerGivesTheContainerItself) {
    auto container = builder.Build();
    // The container answers for its own type without being registered, so a service can ask for
    // it.
    EXPECT_EQ(&container->Resolve<Container>(), container.get());
}

TEST_F(ContainerRegistrationTest, BuilderBuildsOnce) {
    // Build uses the builder up: a second Build or a late registration throws instead of changing
    // a container already in use.
    auto container = builder.Build();
    EXPECT_THROW(builder.Build(), std::logic_error);
    EXPECT_THROW(builder.Register<Profile>(), std::logic_error);
}

// --- Circular dependencies ---

class CycleB;
// Starts the ring A, B, C and back to A. The types are declared ahead because each one names the
// next only by pointer.
class CycleA {
public:
    using Inject = Args<CycleB*>;
    explicit CycleA(CycleB*) {}
};
class CycleC;
class CycleB {
public:
    using Inject = Args<CycleC*>;
    explicit CycleB(CycleC*) {}
};
class CycleC {
public:
    void Construct(CycleA*) {}  // the cycle closes through an injection method
};

TEST_F(ContainerRegistrationTest, CircularDependencyIsReportedWithItsChain) {
    builder.Register<CycleA>();
    builder.Register<CycleB>();
    builder.Register<CycleC>();
    auto container = builder.Build();
    try {
        container->Resolve<CycleA>();
        FAIL() << "expected a ResolutionException";
    } catch (const ResolutionException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Circular dependency"), std::string::npos) << message;
        // Resolving A needs B, B needs C, and C's Construct asks for A, which is still being
        // built. The chain names the repeated type at both ends, so the whole loop can be read
        // from the message.
        EXPECT_NE(
            message.find(
                "CycleA -> engine::di::(anonymous namespace)::CycleB -> "
                "engine::di::(anonymous namespace)::CycleC -> engine::di::(anonymous namespace)::CycleA"),
            std::string::npos)
            << message;
    }
    // The failed build leaves nothing marked as in progress: the same error comes again, not a different one.
    EXPECT_THROW(container->Resolve<CycleB>(), ResolutionException);
}

// --- Collaborators are resolved in declaration order ---

class Order {
public:
    std::vector<std::string> built;
};
// Each N makes a separate type with its own registration, and building it logs its number.
template <int N>
class Step {
public:
    using Inject = Args<Order*>;
    explicit Step(Order* order) { order->built.push_back(std::to_string(N)); }
};
// The order 3, 1, 2 matches neither the numbers nor the order of registration, so only the
// declared list can produce it.
class NeedsSteps {
public:
    using Inject = Args<Step<3>*, Step<1>*, Step<2>*>;
    NeedsSteps(Step<3>*, Step<1>*, Step<2>*) {}
};

TEST_F(ContainerRegistrationTest, CollaboratorsAreBuiltInDeclarationOrder) {
    Order order;
    builder.RegisterInstance(order);
    builder.Register<Step<1>>();
    builder.Register<Step<2>>();
    builder.Register<Step<3>>();
    builder.Register<NeedsSteps>();
    auto container = builder.Build();
    container->Resolve<NeedsSteps>();
    // C++ does not fix the order in which function arguments are evaluated, so the container
    // itself has to keep to the list. This check guards that.
    EXPECT_EQ(order.built, (std::vector<std::string>{"3", "1", "2"}));
}

// --- Objects the container does not build ---

class Panel {
public:
    void Construct(Bus* bus) { this->bus = bus; }
    Bus* bus = nullptr;
};
// Hides the base's method with one of its own and asks for the base's to run first.
class Switcher : public Panel {
public:
    using InjectBase = Panel;
    // bus is set only by the base's Construct, so the entry tells whether that one ran before this
    // method.
    void Cunstruct(Log& log) {
        log.entries.push_back(bus != nullptr ? "base first" : "base missing");
        this->log = &log;
    }
    // Names the injection method explicitly, so the container need not find it by its name.
    static constexpr auto InjectMethod = &Switcher::Cunstruct;
    Log* log = nullptr;
};
// Inherits the base's method without declaring anything: the base's method runs once.
class PlainPanel : public Panel {};
// Uses the other conventional name.
class Sound {
public:
    // The container passes a Bus registered as non-const to the const reference here.
    void Inject(Log* log, const Bus& bus) {
        this->log = log;
        this->bus = &bus;
    }
    Log* log = nullptr;
    const Bus* bus = nullptr;
};
// A type that needs nothing.
class Inert {
public:
    int value = 3;
};

TEST_F(ContainerRegistrationTest, InjectRunsTheDeclaredInjectionMethods) {
    Bus bus;
    Log log;
    builder.RegisterInstance(bus);
    builder.RegisterInstance(log);
    auto container = builder.Build();

    Switcher switcher;
    // The object belongs to the caller; Inject only runs its injection methods. Panel's Construct
    // goes first because of InjectBase, then Cunstruct.
    container->Inject(switcher);
    EXPECT_EQ(switcher.bus, &bus);
    EXPECT_EQ(switcher.log, &log);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"base first"}));

    PlainPanel plain;
    container->Inject(plain);
    EXPECT_EQ(plain.bus, &bus);

    Sound sound;
    container->Inject(sound);
    EXPECT_EQ(sound.log, &log);
    EXPECT_EQ(sound.bus, &bus);

    Inert inert;
    // A type without an injection method is accepted and left as it was.
    container->Inject(inert);
    EXPECT_EQ(inert.value, 3);
}

TEST_F(ContainerRegistrationTest, InstantiateBuildsAnUnregisteredTypeWithoutKeepingIt) {
    Log log;
    Bus bus;
    builder.RegisterInstance(log);
    builder.RegisterInstance(bus);
    auto container = builder.Build();
    // Instantiate builds a new Screen on each call and hands over ownership. Its collaborators
    // still come from the container, and Construct runs as it does for a registered service.
    std::unique_ptr<Screen> first = container->Instantiate<Screen>();
    std::unique_ptr<Screen> second = container->Instantiate<Screen>();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->bus, &bus);
    EXPECT_FALSE(container->HasRegistration<Screen>());
}

TEST_F(ContainerRegistrationTest, ServiceRejectsAMissingCollaboratorByName) {
    Profile profile;
    try {
        // Built directly, without a container: the null check belongs to the service's own
        // constructor.
        Consumer consumer(nullptr, profile, nullptr);
        FAIL() << "expected an ArgumentNullException";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "bus");
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'bus')");
    }
}

}  // namespace
}  // namespace engine::di
