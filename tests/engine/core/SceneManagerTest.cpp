/*
 * Runs scene loading and unloading through whole frames and checks what is alive, which scene is
 * active and in what order components get their calls. Each test starts with Boot loaded and
 * active, and Game only listed. Outside a frame LoadScene builds the scene before it returns;
 * inside one, a single load waits for the end of the frame. Asynchronous loads and unloads advance
 * only with Step. Recorder components write to the shared log, which tests clear before the
 * stretch they want to compare.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/core/ReportCapture.h"
#include "tests/support/WorldFixture.h"

using core_test::Recorder;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using testing::ElementsAre;

namespace {

// No fixed steps, so the logs show the per-frame calls only.
class SceneManagerTest : public testing_support::WorldFixture {
protected:
    // Boot gets build index 0 and Game index 1, which tests use as numbers. Clearing the log drops
    // Boot's Awake and OnEnable, but its Start has not run yet and shows up in the first Step.
    SceneManagerTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = 1000.0f}) {
        scenes().AddToBuildList(
            "Boot", [this](Scene&) { GameObject::Create("boot").AddComponent<Recorder>(log, "boot"); });
        scenes().AddToBuildList(
            "Game", [this](Scene&) { GameObject::Create("game").AddComponent<Recorder>(log, "game"); });
        scenes().LoadScene(0);
        log.clear();
    }
    engine::SceneManager& scenes() { return world().Scenes(); }
    std::vector<std::string> log;
};

TEST_F(SceneManagerTest, AdditiveLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Step();
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame: 0.3, 0.6, 0.9, and then stays there for as long as activation
    // is held back.
    EXPECT_THAT(progress, ElementsAre(testing::FloatNear(0.3f, 1e-5f), testing::FloatNear(0.6f, 1e-5f),
                                      testing::FloatNear(0.9f, 1e-5f), testing::FloatNear(0.9f, 1e-5f),
                                      testing::FloatNear(0.9f, 1e-5f)));
    EXPECT_FALSE(op->isDone());
    // While held, the builder has not run: the scene cannot be found and none of its components
    // has been awoken.
    EXPECT_EQ(scenes().GetSceneByName("Game"), nullptr);
    EXPECT_THAT(log, testing::Not(testing::Contains("game:Awake")));
    log.clear();

    int completions = 0;
    // The handler must run once, and must already see the operation as done.
    op->completed.Add([&](engine::AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    Scene* game = scenes().GetSceneByBuildIndex(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(op->scene(), game);
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Boot");  // additive keeps the active scene
    // Built at the end of the frame, started on the next.
    EXPECT_THAT(log, ElementsAre("boot:Update", "boot:LateUpdate", "game:Awake", "game:OnEnable"));
    log.clear();
    Step();
    // Start comes before every Update, and each phase finishes for all components before the next
    // begins, so the two scenes' calls interleave.
    EXPECT_THAT(
        log, ElementsAre("game:Start", "boot:Update", "game:Update", "boot:LateUpdate", "game:LateUpdate"));
    EXPECT_TRUE(scenes().SetActiveScene(*game));
    EXPECT_EQ(scenes().GetActiveScene(), game);
}

TEST_F(SceneManagerTest, ActivationAllowedFromTheStartTakesTheLoadFrames) {
    auto op = scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    // Two frames bring the load to 0.6; the third reaches 0.9 and activates in that same frame.
    Step(2);
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, ParentlessObjectsGoToTheSceneBeingBuilt) {
    Scene* built = nullptr;
    scenes().AddToBuildList("Spawny", [&](Scene& s) {
        built = &s;
        auto& r = GameObject::Create("maker").AddComponent<Recorder>(log, "maker");
        // Awake runs after the builder has returned but while the scene still counts as being
        // built, so this object becomes its second root.
        r.onAwake = [] { GameObject::Create("made in awake"); };
    });
    GameObject& outside = GameObject::Create("outside");
    scenes().LoadScene("Spawny", LoadSceneMode::Additive);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(&outside.scene(), scenes().GetSceneByName("Boot"));
    EXPECT_EQ(built->rootCount(), 2);
    EXPECT_EQ(&scenes().FindGameObject("made in awake")->scene(), built);
    // Once the load is over, new parentless objects go to the active scene again, which an
    // additive load leaves as Boot.
    EXPECT_EQ(&GameObject::Create("after").scene(), scenes().GetActiveScene());
}

TEST_F(SceneManagerTest, SceneBuiltHandlersRunBeforeAwake) {
    scenes().AddSceneBuiltHandler([&](Scene& s) {
        // The count is 1 because the builder's object already exists and the installer does not;
        // with the installer the scene ends up with 2 roots.
        log.push_back("built:" + s.name() + ":" + std::to_string(s.rootCount()));
        GameObject::Create("installer");  // goes to the scene being built
    });
    Scene& game = scenes().LoadScene(1, LoadSceneMode::Additive);
    EXPECT_THAT(log, ElementsAre("built:Game:1", "game:Awake", "game:OnEnable"));
    EXPECT_EQ(game.rootCount(), 2);
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjects) {
    Scene& game = scenes().LoadScene(1, LoadSceneMode::Additive);
    engine::Ref<GameObject> handle(scenes().FindGameObject("game"));
    Step();
    log.clear();
    auto op = scenes().UnloadSceneAsync(game);
    ASSERT_NE(op, nullptr);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(game.isLoaded());
    EXPECT_FALSE(handle);
    EXPECT_EQ(scenes().GetSceneByName("Game"), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 1);
    // The scene still gets its full last frame: OnDisable and OnDestroy come after the last
    // LateUpdate, not at the UnloadSceneAsync call.
    EXPECT_THAT(log, ElementsAre("boot:Update", "game:Update", "boot:LateUpdate", "game:LateUpdate",
                                 "game:OnDisable", "game:OnDestroy"));
    EXPECT_EQ(scenes().UnloadSceneAsync(game), nullptr);  // not loaded any more
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMovesActiveToAnother) {
    Scene& game = scenes().LoadScene(1, LoadSceneMode::Additive);
    Scene* boot = scenes().GetSceneByName("Boot");
    scenes().SetActiveScene(game);
    scenes().UnloadSceneAsync(game);
    Step();
    EXPECT_EQ(scenes().GetActiveScene(), boot);
}

TEST_F(SceneManagerTest, SingleLoadKeepsObjectsMarkedToSurvive) {
    GameObject& keeper = GameObject::Create("keeper");
    GameObject& child = keeper.CreateChild("child");
    engine::Object::DontDestroyOnLoad(&child);  // moves the whole root
    engine::Ref<GameObject> bootObject(scenes().FindGameObject("boot"));
    // No Step is needed: outside a frame the old scene is gone and the new one built when this
    // returns.
    scenes().LoadScene(1, LoadSceneMode::Single);
    EXPECT_FALSE(bootObject);
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_EQ(&keeper.scene(), &scenes().DontDestroyOnLoadScene());
    EXPECT_EQ(&child.scene(), &scenes().DontDestroyOnLoadScene());
    // The scene that keeps surviving objects is not counted, yet the search below still finds
    // objects in it.
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Game");
    EXPECT_EQ(scenes().FindGameObject("child"), &child);
}

TEST_F(SceneManagerTest, FindsScenesAndObjects) {
    EXPECT_EQ(scenes().GetBuildIndexByName("Game"), 1);
    EXPECT_EQ(scenes().GetBuildIndexByName("Nope"), -1);
    // Game is in the build list but not loaded, and this lookup covers loaded scenes only.
    EXPECT_EQ(scenes().GetSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(scenes().GetSceneAt(0), scenes().GetSceneByName("Boot"));
    EXPECT_EQ(scenes().GetSceneAt(1), nullptr);
    // A bad index throws from the call itself, so there is no operation to wait on.
    EXPECT_THROW(scenes().LoadSceneAsync(7), std::out_of_range);
    EXPECT_THROW(scenes().LoadScene("Nope"), std::out_of_range);
    EXPECT_NE(scenes().FindObjectOfType<Recorder>(), nullptr);
    scenes().FindGameObject("boot")->SetActive(false);
    // Objects on an inactive GameObject are skipped unless the caller passes true.
    EXPECT_EQ(scenes().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(scenes().FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(SceneManagerTest, ABuilderThatThrowsLeavesNoScene) {
    scenes().AddToBuildList("Broken", [this](Scene&) {
        // Awake waits until the builder has returned, so this object is dropped before any of its
        // calls.
        GameObject::Create("half").AddComponent<Recorder>(log, "half");
        throw std::runtime_error("bad scene");
    });
    EXPECT_THROW(scenes().LoadScene("Broken", LoadSceneMode::Additive), std::runtime_error);
    EXPECT_EQ(scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(scenes().FindGameObject("half", true), nullptr);
    EXPECT_TRUE(log.empty());  // never awoken, so no OnDestroy either
}

// Loads a scene from one of its calls, then goes on using itself, as a menu button's handler does.
class Loader : public engine::Component {
public:
    Loader(std::vector<std::string>& log, std::string call, std::string scene)
        : _log(log), _call(std::move(call)), _scene(std::move(scene)) {}

    void Start() override { Maybe("Start"); }
    void Update() override { Maybe("Update"); }
    void OnDestroy() override { _log.push_back("loader:OnDestroy"); }

private:
    void Maybe(const std::string& call) {
        if (call != _call || _done) {
            return;
        }
        _done = true;
        // LoadScene returns a scene that is not built yet when called inside a frame. This
        // component belongs to the scene being replaced, so the lines after the call work only
        // because that scene lives until the frame ends.
        Scene& next = gameObject().world().Scenes().LoadScene(_scene);
        _log.push_back(call + " went on, next loaded: " + (next.isLoaded() ? "yes" : "no"));
    }

    std::vector<std::string>& _log;
    std::string _call;
    std::string _scene;
    bool _done = false;
};

// The parameter names the Loader call that asks for the scene.
class DeferredLoadTest : public SceneManagerTest, public testing::WithParamInterface<const char*> {};

TEST_P(DeferredLoadTest, ASingleLoadFromInsideAFrameWaitsForTheEndOfTheFrame) {
    GameObject::Create("loader").AddComponent<Loader>(log, GetParam(), "Game");
    // One frame covers both parameters: the new loader gets its Start and its first Update in it,
    // and the load follows at its end.
    Step();
    if (std::string(GetParam()) == "Update") {
        EXPECT_THAT(log, testing::Contains("Update went on, next loaded: no"));
    } else {
        EXPECT_THAT(log, testing::Contains("Start went on, next loaded: no"));
    }
    // Built at the end of that frame: the old scene went first, with its calls.
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Game");
    EXPECT_EQ(scenes().sceneCount(), 1);
    // Order and other entries are ignored here, since Boot's own calls are in the log too.
    EXPECT_THAT(log, testing::IsSupersetOf({"loader:OnDestroy", "game:Awake"}));
    EXPECT_EQ(scenes().FindGameObject("loader", true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FromCalls, DeferredLoadTest, testing::Values("Start", "Update"));

TEST_F(SceneManagerTest, ASingleLoadFromAPhaseHandlerIsDeferredAndOutsideAFrameIsImmediate) {
    Scene* asked = nullptr;
    bool loadedWhenAsked = true;
    const engine::EventHandlerId id = world().AddPhaseHandler(engine::FramePhase::Update, [&] {
        asked = &scenes().LoadScene("Game");
        loadedWhenAsked = asked->isLoaded();
    });
    Step();
    // Left in place, the handler would ask for Game again on every later frame.
    world().RemovePhaseHandler(engine::FramePhase::Update, id);
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(loadedWhenAsked);
    // The reference handed out during the frame is to the very scene that was built at its end.
    EXPECT_TRUE(asked->isLoaded());
    EXPECT_EQ(scenes().GetActiveScene(), asked);

    Scene& boot = scenes().LoadScene("Boot");
    EXPECT_TRUE(boot.isLoaded());
}

TEST_F(SceneManagerTest, ADeferredLoadThatFailsIsReportedAndTheGameGoesOn) {
    scenes().AddToBuildList("Broken", [](Scene&) { throw std::runtime_error("bad scene"); });
    // Has to be alive during Step, as the failure goes to the unobserved-error handler and not to
    // the caller of Step.
    core_test::ReportCapture report;
    world().AddPhaseHandler(engine::FramePhase::Update, [&] {
        // Asks in one of the two frames only, so exactly one message is expected.
        if (world().GetClock().frameCount() == 1) {
            scenes().LoadScene("Broken");
        }
    });
    EXPECT_NO_THROW(Step(2));
    EXPECT_THAT(report.messages(), ElementsAre("Loading scene 'Broken' threw: bad scene"));
    EXPECT_EQ(scenes().GetSceneByName("Broken"), nullptr);
}

// Makes another root in its own scene as it goes, a number of times.
class Respawner : public engine::Component {
public:
    Respawner(int& destroyed, int left) : _destroyed(destroyed), _left(left) {}
    // The new root lands in the scene that is being torn down, so an unload that walked a fixed
    // list of roots would miss it.
    void OnDestroy() override {
        ++_destroyed;
        if (_left > 0) {
            gameObject().scene().CreateGameObject("again").AddComponent<Respawner>(_destroyed, _left - 1);
        }
    }

private:
    int& _destroyed;
    int _left;
};

TEST_F(SceneManagerTest, EveryObjectMadeWhileItsSceneUnloadsGetsItsCalls) {
    int destroyed = 0;
    scenes().AddToBuildList(
        "Chain", [&](Scene& s) { s.CreateGameObject("first").AddComponent<Respawner>(destroyed, 40); });
    scenes().LoadScene("Chain", LoadSceneMode::Additive);
    scenes().UnloadSceneAsync("Chain");
    Step();
    // The first object counts down from 40 to 0 through its successors: 40 remakes plus itself
    // make 41.
    EXPECT_EQ(destroyed, 41);
}

TEST_F(SceneManagerTest, ReloadingManyTimesKeepsTheScenesInMemoryBounded) {
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        scenes().LoadScene(i % 2 == 0 ? "Game" : "Boot");
        Step();
        // Held scenes include unloaded ones not yet freed, so this can exceed sceneCount. If they
        // were never released it would climb with each of the 200 loads.
        most = std::max(most, scenes().heldSceneCount());
    }
    EXPECT_LE(most, 3);
    EXPECT_EQ(scenes().sceneCount(), 1);
}

TEST_F(SceneManagerTest, AnUnloadedSceneStaysReadableForAFrameThenItsOperationLetsGo) {
    Scene& game = scenes().LoadScene(1, LoadSceneMode::Additive);
    auto op = scenes().UnloadSceneAsync(game);
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->scene(), &game);
    EXPECT_FALSE(game.isLoaded());
    // After this the reference game must not be used; only the operation may be asked.
    Step();
    EXPECT_EQ(op->scene(), nullptr);  // freed
}

}  // namespace
