/*
 * Checks where objects in a world get their services from: the project container, a container for
 * a scene whose scope object carries an installer, or a smaller one for a single object and its
 * children. The services and components write a line to one shared Journal as they are built,
 * injected or disposed, so comparing its lines proves the order of events. The fixture builds the
 * project container first. A test then registers a function that fills a scene, loads that scene
 * by the index it got back, and finds the resulting objects by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Injectable.h"
#include "engine/di/ObjectContext.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/ResolutionException.h"
#include "engine/di/SceneContext.h"

namespace engine::di {
namespace {

class Journal {
public:
    // Tests clear this after loading a scene when they only care about what a later step adds.
    std::vector<std::string> lines;
};

// Project services.
class Bus {};
// Exists to show when the project scope ends. The tests never ask for it directly; it gets built
// because LevelService takes it as a dependency.
class Analytics {
public:
    using Inject = Args<Journal*>;
    explicit Analytics(Journal* journal) : _journal(journal) {}
    void Dispose() { _journal->lines.push_back("analytics disposed"); }

private:
    Journal* _journal;
};

// A scene service: numbered, so a reload shows a new one.
class LevelService {
public:
    using Inject = Args<Bus*, Journal*, Analytics*>;
    // The unnamed Analytics parameter only makes the container build that project service, so that
    // its Dispose has a line to write later. The counter is raised before it is read, so the first
    // service is number 1.
    LevelService(Bus* bus, Journal* journal, Analytics*) : bus(bus), number(++s_made), _journal(journal) {
        _journal->lines.push_back("level " + std::to_string(number) + " built");
    }
    void Dispose() { _journal->lines.push_back("level " + std::to_string(number) + " disposed"); }

    // Static, so it would carry over from one test to the next; the fixture's constructor sets it
    // back to 0.
    static inline int s_made = 0;
    Bus* bus;
    int number;

private:
    Journal* _journal;
};

class ProjectInstaller : public IInstaller {
public:
    // Keeps a reference, so the journal must outlive both the installer and the container it
    // fills.
    explicit ProjectInstaller(Journal& journal) : _journal(journal) {}
    void InstallBindings(ContainerBuilder& builder) override {
        // The journal is registered as an existing object, so services write to the very one the
        // fixture reads. Bus and Analytics are registered by type and built by the container.
        builder.RegisterInstance(_journal);
        builder.Register<Bus>();
        builder.Register<Analytics>();
    }

private:
    Journal& _journal;
};

// An installer sitting on the scene's scope object.
class LevelInstaller : public Component, public IInstaller {
public:
    void InstallBindings(ContainerBuilder& builder) override {
        builder.Register<LevelService>();
        // Journal is registered in the project scope only, so resolving it here also relies on the
        // scene container falling back to its parent. The callback does not ask for LevelService,
        // which is why "scene built" comes before "level 1 built".
        builder.OnBuilt(
            [](Container& container) { container.Resolve<Journal>().lines.push_back("scene built"); });
    }
};

// A scene component with an injection method; records whether it was injected before it woke.
class EntryPoint : public Component, public Injectable<EntryPoint> {
public:
    void Construct(LevelService* level, Journal* journal) {
        this->level = level;
        journal->lines.push_back("entry injected");
    }
    void Awake() override { injectedBeforeAwake = level != nullptr; }

    // Stays null until Construct runs, which is how Awake can tell whether injection came first.
    LevelService* level = nullptr;
    bool injectedBeforeAwake = false;
};

class BusUser : public Component, public Injectable<BusUser> {
public:
    void Construct(Bus* bus) { this->bus = bus; }
    void Awake() override { injectedBeforeAwake = bus != nullptr; }
    Bus* bus = nullptr;
    bool injectedBeforeAwake = false;
};

class SceneInjectionTest : public ::testing::Test {
protected:
    // The members below are already initialised when this body runs, so the installer and the
    // world are ready for Build.
    SceneInjectionTest() {
        LevelService::s_made = 0;
        project.Build({&projectInstaller});
    }

    // A game scene: a scope object with its installer, an entry point and an inactive object below it.
    int AddGameScene() {
        // The function runs anew on each load of the scene, so a reload gets fresh objects and a
        // fresh scope. The returned index is what LoadScene takes.
        return world->Scenes().AddToBuildList("Game", [](Scene& scene) {
            GameObject& scope = scene.CreateGameObject("SceneContext");
            scope.AddComponent<SceneContext>();
            scope.AddComponent<LevelInstaller>();
            GameObject& entry = scene.CreateGameObject("EntryPoint");
            entry.AddComponent<EntryPoint>();
            GameObject& hidden = entry.CreateChild("Hidden");
            // Switched off before the component is added, so EntryPoint joins an object that is
            // already inactive.
            hidden.SetActive(false);
            hidden.AddComponent<EntryPoint>();
        });
    }

    // The object and a T on it must both exist, as the result is a reference. The true argument
    // lets the search reach inactive objects such as "Hidden".
    template <class T>
    T& Find(const std::string& name) {
        GameObject* object = world->Scenes().FindGameObject(name, true);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }

    // Declared before the world, so it outlives every service's Dispose.
    Journal journal;
    ProjectInstaller projectInstaller{journal};
    // Held by pointer so that a test can end the world early and still read the journal.
    std::unique_ptr<World> world = std::make_unique<World>();
    // Refers into the world, so it must not be used once the world is reset.
    ProjectContext& project = world->Extension<ProjectContext>();
};

TEST_F(SceneInjectionTest, SceneComponentsAreInjectedFromTheSceneScopeBeforeTheyAwake) {
    world->Scenes().LoadScene(AddGameScene());

    auto& entry = Find<EntryPoint>("EntryPoint");
    auto& hidden = Find<EntryPoint>("Hidden");
    EXPECT_TRUE(entry.injectedBeforeAwake);
    EXPECT_NE(hidden.level, nullptr);  // inactive objects are injected too
    // One LevelService serves the whole scene, which is also why the journal below has a single
    // "level 1 built" for two injected entries. It is built when the first entry needs it.
    EXPECT_EQ(entry.level, hidden.level);
    EXPECT_EQ(entry.level->bus, &project.GetContainer()->Resolve<Bus>());
    // The scope's built step runs before the components are injected.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"scene built", "level 1 built", "entry injected", "entry injected"}));
}

TEST_F(SceneInjectionTest, ReloadEndsTheSceneScopeAndKeepsTheProjectServices) {
    const int game = AddGameScene();
    Scene& first = world->Scenes().LoadScene(game);
    Container* firstScope = project.GetSceneContainer(first);
    ASSERT_NE(firstScope, project.GetContainer());
    // The bus belongs to the project scope, so this pointer stays valid across the reload and can
    // be compared afterwards.
    Bus* bus = Find<EntryPoint>("EntryPoint").level->bus;
    journal.lines.clear();

    world->Scenes().LoadScene(game);  // single mode: the first load goes away
    auto& entry = Find<EntryPoint>("EntryPoint");
    EXPECT_EQ(entry.level->number, 2);
    EXPECT_EQ(entry.level->bus, bus);
    EXPECT_EQ(project.GetSceneContainer(first), project.GetContainer());  // the old scope is gone
    // The old scope is disposed before the new one is built, so two level services of this scene
    // never overlap.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level 1 disposed", "scene built", "level 2 built",
                                                       "entry injected", "entry injected"}));
}

TEST_F(SceneInjectionTest, SceneWithoutScopeObjectIsInjectedFromTheProjectScope) {
    const int boot = world->Scenes().AddToBuildList(
        "Boot", [](Scene& scene) { scene.CreateGameObject("Bootstrapper").AddComponent<BusUser>(); });
    world->Scenes().LoadScene(boot);
    auto& user = Find<BusUser>("Bootstrapper");
    EXPECT_TRUE(user.injectedBeforeAwake);
    EXPECT_EQ(user.bus, &project.GetContainer()->Resolve<Bus>());
}

TEST_F(SceneInjectionTest, EndingTheWorldEndsSceneScopesBeforeTheProjectScope) {
    world->Scenes().LoadScene(AddGameScene());
    journal.lines.clear();
    world.reset();
    // LevelService depends on Analytics, so the scene scope has to end while the project services
    // are still there.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level 1 disposed", "analytics disposed"}));
}

class UnitConfig {
public:
    int power = 0;
};

// LevelService comes first in the parameter list and can be resolved, so a service already exists
// in the new scope when UnitConfig fails. That gives the test something to see disposed.
class Needy : public Component, public Injectable<Needy> {
public:
    void Construct(LevelService*, UnitConfig*) {}
};

TEST_F(SceneInjectionTest, MissingContractFailsTheLoadAndEndsTheNewScope) {
    const int broken = world->Scenes().AddToBuildList("Broken", [](Scene& scene) {
        GameObject& scope = scene.CreateGameObject("SceneContext");
        scope.AddComponent<SceneContext>();
        scope.AddComponent<LevelInstaller>();
        scene.CreateGameObject("Needy").AddComponent<Needy>();  // UnitConfig is registered nowhere
    });
    const int game = AddGameScene();
    // The game scene takes level number 1, so the broken scene's service is number 2 in the
    // journal.
    world->Scenes().LoadScene(game);
    journal.lines.clear();
    try {
        // Additive, because a single-mode load would end the game scene, and the test needs it to
        // survive the failure.
        world->Scenes().LoadScene(broken, LoadSceneMode::Additive);
        FAIL() << "expected a ResolutionException";
    } catch (const ResolutionException& error) {
        // Looks for part of the text, so a namespace or other decoration around the type name does
        // not matter.
        EXPECT_NE(error.Contract().find("UnitConfig"), std::string::npos);
    }
    EXPECT_EQ(world->Scenes().GetSceneByName("Broken"), nullptr);
    // The broken scene's scope ended with it; the game scene's is untouched.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"scene built", "level 2 built", "level 2 disposed"}));
    EXPECT_EQ(Find<EntryPoint>("EntryPoint").level->number, 1);
}

// An installer that makes a scene object while it registers, as the screen shell is made.
class ShellInstaller : public Component, public IInstaller {
public:
    void InstallBindings(ContainerBuilder& builder) override {
        // No scene is named here; the object lands in the scene being loaded, as the test checks.
        // Its Awake must wait until injection, although the component is added while the container
        // is still being set up.
        shell = &GameObject::Create("Shell").AddComponent<BusUser>();
        builder.RegisterInstance(*shell);
    }
    BusUser* shell = nullptr;
};

TEST_F(SceneInjectionTest, ObjectMadeByAnInstallerIsRegisteredAndInjected) {
    const int game = world->Scenes().AddToBuildList("Game", [](Scene& scene) {
        GameObject& scope = scene.CreateGameObject("SceneContext");
        scope.AddComponent<SceneContext>();
        scope.AddComponent<ShellInstaller>();
    });
    Scene& scene = world->Scenes().LoadScene(game);
    auto& shell = Find<BusUser>("Shell");
    EXPECT_EQ(&shell.gameObject().scene(), &scene);
    EXPECT_TRUE(shell.injectedBeforeAwake);
    EXPECT_EQ(&project.GetSceneContainer(scene)->Resolve<BusUser>(), &shell);
}

// --- Object scopes ---

class UnitBrain {
public:
    using Inject = Args<UnitConfig*, Journal*>;
    UnitBrain(UnitConfig* config, Journal* journal) : config(config), _journal(journal) {}
    // Reads the config, which is a member of UnitInstaller, so that component must still be alive
    // when the object scope ends.
    void Dispose() { _journal->lines.push_back("brain " + std::to_string(config->power) + " disposed"); }
    UnitConfig* config;

private:
    Journal* _journal;
};

class UnitInstaller : public Component, public IInstaller {
public:
    void InstallBindings(ContainerBuilder& builder) override {
        builder.RegisterInstance(config);
        builder.Register<UnitBrain>();
    }
    UnitConfig config;
};

class UnitView : public Component, public Injectable<UnitView> {
public:
    // Draws on two scopes at once: the brain comes from the unit's own container, the level from
    // the scene's.
    void Construct(UnitBrain* brain, LevelService* level) {
        this->brain = brain;
        this->level = level;
    }
    UnitBrain* brain = nullptr;
    LevelService* level = nullptr;
};

TEST_F(SceneInjectionTest, ObjectScopeServesItsTreeAndFallsBackToTheScene) {
    const int arena = world->Scenes().AddToBuildList("Arena", [](Scene& scene) {
        GameObject& scope = scene.CreateGameObject("SceneContext");
        scope.AddComponent<SceneContext>();
        scope.AddComponent<LevelInstaller>();
        for (int power : {1, 2}) {
            GameObject& unit = scene.CreateGameObject("Unit" + std::to_string(power));
            unit.AddComponent<ObjectContext>();
            unit.AddComponent<UnitInstaller>().config.power = power;
            // The view sits on a child, so it finds the brain only if the unit's scope covers the
            // objects below it.
            unit.CreateChild("View" + std::to_string(power)).AddComponent<UnitView>();
        }
    });
    world->Scenes().LoadScene(arena);

    auto& first = Find<UnitView>("View1");
    auto& second = Find<UnitView>("View2");
    EXPECT_EQ(first.brain->config->power, 1);
    EXPECT_EQ(second.brain->config->power, 2);
    EXPECT_EQ(first.level, second.level);  // from the scene scope
    Container* sceneScope = project.GetSceneContainer(*world->Scenes().GetSceneByName("Arena"));
    // What a unit registers stays in its own scope and does not leak up into the scene's.
    EXPECT_FALSE(sceneScope->HasRegistration<UnitBrain>());

    journal.lines.clear();
    Object::Destroy(world->Scenes().FindGameObject("Unit1"));
    // The step lets the destruction take effect. Only brain 1 is disposed; unit 2 and the scene
    // scope carry on.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"brain 1 disposed"}));
}

TEST_F(SceneInjectionTest, InstantiatedTemplateIsInjectedBeforeItAwakes) {
    world->Scenes().LoadScene(AddGameScene());
    Container& scope = *project.GetSceneContainer(*world->Scenes().GetActiveScene());
    Template slot("Slot", [](GameObject& root) { root.CreateChild("Inner").AddComponent<EntryPoint>(); });

    // The component is on the child "Inner", so injection has to cover the whole new tree and not
    // just its root.
    GameObject& made = scope.InstantiateTemplate(slot);
    auto* entry = made.GetComponentInChildren<EntryPoint>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->injectedBeforeAwake);
    EXPECT_EQ(entry->level, &scope.Resolve<LevelService>());
}

}  // namespace
}  // namespace engine::di
