/*
 * Checks when a singleton component is found, made or withheld. Instance() serves the live
 * instance if there is one, takes over one placed in a scene, and otherwise makes one on an object
 * that survives scene loads. Once the world is quitting it still serves a live instance but makes
 * none, and without a world it gives null. The fixture's Game scene contains a Music only while
 * placeMusic is set, so a test chooses before each load whether there is one to find.
 */
#include "game/Core/Singleton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "support/WorldFixture.h"

namespace SingletonTests {

struct Music : Singleton<Music> {};

// Overrides the destruction step, calling the base first.
struct Haptics : Singleton<Haptics> {
    // Static, so the count carries over between tests; the test that reads it sets it to 0 first.
    static inline int destroyed = 0;
    void OnDestroy() override {
        // This override replaces the base step, so the base has to be called by name for its own
        // cleanup to run.
        Singleton<Haptics>::OnDestroy();
        ++destroyed;
    }
};

// Reaches for its own instance while it is being made.
struct Eager : Singleton<Eager> {
    Eager* seenInAwake = nullptr;
    // Runs while the outer Instance() call is still making the object. The inner call must already
    // see it; if it made another, that one's Awake would ask again without end.
    void Awake() override { seenInAwake = Instance(); }
};

}  // namespace SingletonTests

namespace {

using SingletonTests::Eager;
using SingletonTests::Haptics;
using SingletonTests::Music;

class SingletonTest : public testing_support::WorldFixture {
protected:
    SingletonTest() {
        // The function runs at each load, not here, and reads placeMusic at that moment.
        _game = world().Scenes().AddToBuildList("Game", [this](engine::Scene& scene) {
            if (placeMusic) {
                scene.CreateGameObject("Placed music").AddComponent<Music>();
            }
        });
        _empty = world().Scenes().AddToBuildList("Empty", {});
    }

    engine::Scene& LoadGame() { return world().Scenes().LoadScene(_game); }
    engine::Scene& LoadEmpty() { return world().Scenes().LoadScene(_empty); }
    int CountNamed(const std::string& name) {
        int count = 0;
        for (Music* music : world().Scenes().FindObjectsOfType<Music>(true)) {
            count += music->gameObject().name() == name ? 1 : 0;
        }
        return count;
    }

    bool placeMusic = false;

private:
    int _game = -1;
    int _empty = -1;
};

TEST_F(SingletonTest, MakesOneInstanceThatSurvivesSceneLoads) {
    LoadEmpty();
    Music* music = Music::Instance();
    ASSERT_NE(music, nullptr);
    // The name contains the type's full name with a dot between namespace and type, so moving or
    // renaming Music changes this text.
    EXPECT_EQ(music->gameObject().name(), "[SINGLETON]SingletonTests.Music");
    EXPECT_EQ(&music->gameObject().scene(), &world().Scenes().DontDestroyOnLoadScene());
    EXPECT_EQ(Music::Instance(), music);

    LoadGame();
    LoadEmpty();
    EXPECT_EQ(Music::Instance(), music);
    EXPECT_TRUE(music->IsAlive());
    EXPECT_EQ(CountNamed("[SINGLETON]SingletonTests.Music"), 1);
}

TEST_F(SingletonTest, CreateMakesTheInstanceExist) {
    Music::Create();
    EXPECT_NE(world().Scenes().FindObjectOfType<Music>(), nullptr);
    Music::Create();
    EXPECT_EQ(world().Scenes().FindObjectsOfType<Music>().size(), 1u);
}

TEST_F(SingletonTest, AnInstanceCreatingStepsSeeItself) {
    Eager* eager = Eager::Instance();
    ASSERT_NE(eager, nullptr);
    EXPECT_EQ(eager->seenInAwake, eager);
    EXPECT_EQ(world().Scenes().FindObjectsOfType<Eager>().size(), 1u);
}

TEST_F(SingletonTest, AFoundInstanceKeepsItsScenesLifetime) {
    placeMusic = true;
    LoadGame();
    Music* placed = Music::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().name(), "Placed music");
    // Being found does not move the object to the persistent scene, so loading Empty below
    // destroys it.
    EXPECT_EQ(&placed->gameObject().scene(), world().Scenes().GetActiveScene());

    // The handle turns false when its object is destroyed, so it can be tested after the load
    // without touching the raw pointer.
    const engine::Ref<Music> handle(placed);
    placeMusic = false;
    LoadEmpty();
    EXPECT_FALSE(handle) << "gone with its scene";
    Music* made = Music::Instance();
    ASSERT_NE(made, nullptr) << "the next access creates one after the scene's instance went";
    EXPECT_EQ(made->gameObject().name(), "[SINGLETON]SingletonTests.Music");
}

TEST_F(SingletonTest, AReloadedSceneServesItsNewInstance) {
    placeMusic = true;
    LoadGame();
    Music* first = Music::Instance();
    ASSERT_NE(first, nullptr);

    LoadGame();  // the reload destroys the first instance with its scene
    Music* second = Music::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->gameObject().name(), "Placed music");
    EXPECT_EQ(CountNamed("[SINGLETON]SingletonTests.Music"), 0) << "found, not created";
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedOnTheNextAccess) {
    Haptics::destroyed = 0;
    Haptics* first = Haptics::Instance();
    engine::Object::Destroy(&first->gameObject());
    // Lets the destruction be carried out before the count is read and a new instance is
    // requested.
    Step();
    EXPECT_EQ(Haptics::destroyed, 1);
    Haptics* second = Haptics::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(SingletonTest, WhileQuittingNothingIsFoundOrCreated) {
    Music* music = Music::Instance();
    world().Quit();
    EXPECT_EQ(Music::Instance(), music) << "a live instance is still served";

    engine::Object::Destroy(&music->gameObject());
    Step();
    EXPECT_EQ(Music::Instance(), nullptr);
    // A null result alone could hide an object that was made but not returned, so the scenes are
    // searched too.
    EXPECT_TRUE(world().Scenes().FindObjectsOfType<Music>(true).empty()) << "no new object";
}

// A plain TEST builds no WorldFixture and so no world. A pointer remembered from an earlier test's
// world would show up here as non-null.
TEST(Singleton, WithoutAWorldThereIsNoInstance) {
    EXPECT_EQ(Music::Instance(), nullptr);
}

}  // namespace
