/*
 * Checks how containers nest and how they end. A child scope is filled through a callback, looks
 * in its own registrations first and then in its parent, and never lends anything to the parent.
 * Services write to a shared Journal when they are built, disposed and destroyed, so most tests
 * compare its lines with an exact sequence. Many clear the Journal after the setup, leaving only
 * what the ending of a scope adds. The Journal is declared before the containers because services
 * write to it until they are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ResolutionException.h"

namespace engine::di {
namespace {

// Records what happens to services, in order.
class Journal {
public:
    std::vector<std::string> lines;
};

class Bus {};

class Input {};

// Keeps both pointers so that a test can see which scope supplied each collaborator.
class Round {
public:
    using Inject = Args<Bus*, Input*>;
    Round(Bus* bus, Input* input) : bus(bus), input(input) {}
    Bus* bus;
    Input* input;
};

// A disposable service that names itself in the journal.
template <int N>
class Tracked {
public:
    using Inject = Args<Journal*>;
    // Building, disposing and destroying leave separate lines, because the container does the last
    // two in separate passes.
    explicit Tracked(Journal* journal) : _journal(journal) {
        _journal->lines.push_back("build " + std::to_string(N));
    }
    ~Tracked() { _journal->lines.push_back("destroy " + std::to_string(N)); }
    void Dispose() { _journal->lines.push_back("dispose " + std::to_string(N)); }

private:
    Journal* _journal;
};

// Needs Tracked<1>, so Tracked<1> finishes building first.
class Dependent {
public:
    using Inject = Args<Journal*, Tracked<1>*>;
    // Takes Tracked<1> only to force the build order and does not keep it.
    Dependent(Journal* journal, Tracked<1>*) : _journal(journal) {}
    void Dispose() { _journal->lines.push_back("dispose dependent"); }

private:
    Journal* _journal;
};

class Throwing {
public:
    void Dispose() { throw std::runtime_error("dispose failed"); }
};

// --- Scope lookup ---

TEST(ContainerScopeTest, ChildFallsBackToParentAndParentDoesNotSeeChild) {
    ContainerBuilder project;
    project.Register<Bus>();
    auto parent = project.Build();
    // The callback receives the child's builder; what it registers belongs to the child alone.
    auto child = parent->CreateChild([](ContainerBuilder& scene) { scene.Register<Input>(); });

    EXPECT_EQ(&child->Resolve<Bus>(), &parent->Resolve<Bus>());
    EXPECT_EQ(child->Parent(), parent.get());
    EXPECT_FALSE(parent->HasRegistration<Input>());
    EXPECT_THROW(parent->Resolve<Input>(), ResolutionException);
}

TEST(ContainerScopeTest, ChildRegistrationHidesTheParentsForEveryConsumerInTheChild) {
    ContainerBuilder project;
    project.Register<Bus>();
    project.Register<Input>();
    auto parent = project.Build();
    auto child = parent->CreateChild([](ContainerBuilder& scene) {
        scene.Register<Input>();  // the scene's own instance
        scene.Register<Round>();
    });

    Round& round = child->Resolve<Round>();
    // Round is registered in the child, so its lookups start there: it gets the child's Input and
    // falls back to the parent for Bus.
    EXPECT_EQ(round.input, &child->Resolve<Input>());
    EXPECT_NE(round.input, &parent->Resolve<Input>());
    EXPECT_EQ(round.bus, &parent->Resolve<Bus>());
}

TEST(ContainerScopeTest, ParentServiceResolvedFromChildTakesItsCollaboratorsFromTheParent) {
    ContainerBuilder project;
    project.Register<Bus>();
    project.Register<Input>();
    project.Register<Round>();
    auto parent = project.Build();
    auto child = parent->CreateChild([](ContainerBuilder& scene) { scene.Register<Input>(); });

    // Found in the parent, so it is built there with the parent's Input. Were the child's Input
    // used, a service that outlives the child would keep a pointer into it.
    Round& round = child->Resolve<Round>();
    EXPECT_EQ(&round, &parent->Resolve<Round>());
    EXPECT_EQ(round.input, &parent->Resolve<Input>());
}

TEST(ContainerScopeTest, NewChildScopeHasNewServicesOverTheSameParentServices) {
    ContainerBuilder project;
    project.Register<Bus>();
    auto parent = project.Build();
    auto install = [](ContainerBuilder& scene) { scene.Register<Input>(); };

    auto first = parent->CreateChild(install);
    Bus* bus = &first->Resolve<Bus>();
    Input* firstInput = &first->Resolve<Input>();
    // The first child is still alive here, so its Input cannot share an address with the new one
    // and the comparison is reliable.
    auto second = parent->CreateChild(install);
    EXPECT_EQ(&second->Resolve<Bus>(), bus);
    EXPECT_NE(&second->Resolve<Input>(), firstInput);
}

// --- Built steps and installers ---

class BusInstaller : public IInstaller {
public:
    explicit BusInstaller(Journal& journal) : _journal(journal) {}
    void InstallBindings(ContainerBuilder& builder) override {
        _journal.lines.push_back("install");
        builder.RegisterInstance(_journal);
        builder.Register<Bus>();
        // The step captures this installer, so the installer must live until Build has run. Only
        // the registrations above take effect at once.
        builder.OnBuilt([this](Container& container) {
            _journal.lines.push_back(container.HasRegistration<Bus>() ? "built: has bus" : "built: no bus");
        });
    }

private:
    Journal& _journal;
};

TEST(ContainerScopeTest, BuiltStepsRunOnceBuiltInTheOrderAdded) {
    Journal journal;
    BusInstaller installer(journal);
    ContainerBuilder builder;
    builder.Install(installer);
    // Tracked<1> is registered after this step is added, which works because the steps wait until
    // Build has the container ready.
    builder.OnBuilt([&](Container& container) {
        container.Resolve<Tracked<1>>();
        journal.lines.push_back("second step");
    });
    builder.Register<Tracked<1>>();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"install"}));
    auto container = builder.Build();
    // The installer's step was added first and so runs first. The second step's Resolve then
    // writes "build 1" before its own line.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"install", "built: has bus", "build 1", "second step"}));
}

TEST(ContainerScopeTest, FailingBuiltStepEndsTheNewScope) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Tracked<1>>();
    builder.OnBuilt([](Container& container) {
        container.Resolve<Tracked<1>>();
        throw std::runtime_error("step failed");
    });
    // The step's own exception comes out of Build, but first the half-started scope is ended, so
    // Tracked<1> is disposed and destroyed instead of left behind.
    EXPECT_THROW(builder.Build(), std::runtime_error);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"build 1", "dispose 1", "destroy 1"}));
}

// --- Disposal ---

TEST(ContainerScopeTest, DisposesBuiltServicesInReverseBuildOrder) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Dependent>();
    builder.Register<Tracked<1>>();
    builder.Register<Tracked<2>>();
    builder.Register<Tracked<3>>();  // never resolved: never built, never disposed
    auto container = builder.Build();
    container->Resolve<Tracked<2>>();
    // Services count as built when they are finished, so the order so far is Tracked<2>,
    // Tracked<1>, Dependent.
    container->Resolve<Dependent>();  // builds Tracked<1> first
    journal.lines.clear();

    container->Dispose();
    // All Dispose calls come before the first destructor, so a service can still use its
    // collaborators while disposing. Both passes run backwards through the build order. Dependent
    // logs nothing when destroyed, which makes five lines.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose dependent", "dispose 1", "dispose 2",
                                                       "destroy 1", "destroy 2"}));
    EXPECT_TRUE(container->IsDisposed());
    // Even an existing object, which the container never owned, can no longer be resolved.
    EXPECT_THROW(container->Resolve<Journal>(), std::logic_error);
    container.reset();  // a second end does nothing
    EXPECT_EQ(journal.lines.size(), 5u);
}

TEST(ContainerScopeTest, ExistingAndInstantiatedObjectsAreNotDisposed) {
    Journal journal;
    Tracked<1> existing(&journal);
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterInstance(existing);
    auto container = builder.Build();
    // Ownership goes to the caller, so the container has no part in ending it.
    std::unique_ptr<Tracked<2>> made = container->Instantiate<Tracked<2>>();
    journal.lines.clear();
    container.reset();
    // Both objects are still alive at this point. Their destructor lines are written only when the
    // test's locals go out of scope.
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ContainerScopeTest, EndingAParentEndsItsChildrenFirst) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Tracked<1>>();
    auto parent = builder.Build();
    auto child = parent->CreateChild([](ContainerBuilder& scene) { scene.Register<Tracked<2>>(); });
    // The child's service is built before the parent's, so plain reverse build order would end
    // Tracked<1> first. The expected lines show that the child goes first regardless.
    child->Resolve<Tracked<2>>();
    parent->Resolve<Tracked<1>>();
    journal.lines.clear();

    parent.reset();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose 2", "destroy 2", "dispose 1", "destroy 1"}));
    EXPECT_TRUE(child->IsDisposed());
    // The child object is still held here but its scope has ended. Its link is cleared so that it
    // does not point at the destroyed parent.
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_THROW(child->Resolve<Journal>(), std::logic_error);
}

TEST(ContainerScopeTest, EndingAChildLeavesTheParentServing) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Tracked<1>>();
    auto parent = builder.Build();
    auto child = parent->CreateChild([](ContainerBuilder& scene) { scene.Register<Tracked<2>>(); });
    // Asked for through the child but registered in the parent, so the parent owns it and it
    // survives the child's end.
    child->Resolve<Tracked<1>>();
    child->Resolve<Tracked<2>>();
    journal.lines.clear();

    child.reset();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose 2", "destroy 2"}));
    EXPECT_FALSE(parent->IsDisposed());
    parent->Resolve<Tracked<1>>();
}

TEST(ContainerScopeTest, FailingDisposeStillEndsTheOthersAndIsReported) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Tracked<1>>();
    builder.Register<Throwing>();
    builder.Register<Tracked<2>>();
    auto container = builder.Build();
    container->Resolve<Tracked<1>>();
    container->Resolve<Throwing>();
    container->Resolve<Tracked<2>>();
    journal.lines.clear();

    // The error is held back until the others are done. Disposal runs 2, Throwing, 1, and the
    // failure in the middle keeps neither "dispose 1" nor the destructors from running.
    EXPECT_THROW(container->Dispose(), std::runtime_error);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose 2", "dispose 1", "destroy 2", "destroy 1"}));
    // The container counts as disposed even though Dispose threw.
    EXPECT_TRUE(container->IsDisposed());
}

}  // namespace
}  // namespace engine::di
