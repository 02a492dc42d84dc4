/*
 * Checks the reload of a scene by build index: the splash goes up, the bootstrap scene becomes
 * active, the old game scene is unloaded if there is one, and the new one is loaded over several
 * frames. Each test first brings the world to a known state with Boot, then starts listening for
 * unloads, so that only those of the reload are recorded. The loader takes one request at a time
 * and has to be free again after a failure too.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/Pool/PoolManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "tests/engine/async/ErrorCapture.h"
#include "tests/game/startup/StartupFixture.h"

using startup_test::GameMarker;
using startup_test::StartupFixture;

namespace {

class SceneLoaderTest : public StartupFixture {
protected:
    void Listen() {
        scenes().sceneUnloaded.Add([this](engine::Scene& scene) { unloaded.push_back(scene.name()); });
    }
    // Steps until the reload has ended; the frames it took.
    int StepUntilReloaded(int maxFrames = 60) {
        // Running out of frames gives -1, which the callers' check for more than 0 turns into a
        // failure.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (!loader.reloading()) {
                return frame;
            }
        }
        return -1;
    }

    SceneLoader loader;
    std::vector<std::string> unloaded;
};

TEST_F(SceneLoaderTest, AReloadReplacesTheGameSceneBehindTheSplash) {
    Boot();
    ASSERT_GT(StepUntilStarted(), 0);
    // By id: the new scene's marker may well be made where the freed one was.
    ASSERT_NE(Game(), nullptr);
    const int before = Game()->GetInstanceID();
    Listen();

    loader.LoadingScene(1);
    EXPECT_TRUE(loader.reloading());
    EXPECT_TRUE(SplashShown());
    // The active scene is switched within the call: the game scene is about to be unloaded, and
    // the bootstrap scene is the one that stays.
    EXPECT_EQ(scenes().GetActiveScene(), BootstrapScene());
    ASSERT_GT(StepUntilReloaded(), 0);

    EXPECT_THAT(unloaded, testing::ElementsAre("Game"));
    EXPECT_TRUE(GameActive());
    ASSERT_NE(Game(), nullptr);
    EXPECT_NE(Game()->GetInstanceID(), before);
    EXPECT_EQ(GameSceneCount(), 1);
    EXPECT_FALSE(SplashShown());
    EXPECT_TRUE(BootstrapScene()->isLoaded());
}

TEST_F(SceneLoaderTest, AReloadFromTheBootstrapSceneLoadsWithoutUnloading) {
    Boot(/*registerSettings=*/false);  // start-up stops at once: the bootstrap scene stays active
    Step(3);
    ASSERT_EQ(scenes().GetActiveScene(), BootstrapScene());
    Listen();

    loader.LoadingScene(1);
    EXPECT_TRUE(SplashShown());
    ASSERT_GT(StepUntilReloaded(), 0);
    // With the bootstrap scene active there is nothing to unload, and unloading it would take the
    // splash away with it.
    EXPECT_TRUE(unloaded.empty());
    EXPECT_TRUE(GameActive());
    EXPECT_FALSE(SplashShown());
}

TEST_F(SceneLoaderTest, ASecondRequestDuringAReloadIsIgnored) {
    Boot();
    ASSERT_GT(StepUntilStarted(), 0);
    Listen();
    loader.LoadingScene(1);
    Step();
    // The repeats come one and two frames into the reload, so the guard is tried at different
    // stages of it.
    loader.LoadingScene(1);
    Step();
    loader.LoadingScene(1);
    ASSERT_GT(StepUntilReloaded(), 0);
    // Ten further frames would bring out a request that had been queued instead of dropped.
    Step(10);
    EXPECT_EQ(GameSceneCount(), 1);
    EXPECT_THAT(unloaded, testing::ElementsAre("Game"));

    loader.LoadingScene(1);  // once it has ended, the next request goes through
    ASSERT_GT(StepUntilReloaded(), 0);
    EXPECT_THAT(unloaded, testing::ElementsAre("Game", "Game"));
    EXPECT_EQ(GameSceneCount(), 1);
}

TEST_F(SceneLoaderTest, AReloadForgetsEveryPool) {
    Boot();
    ASSERT_GT(StepUntilStarted(), 0);
    const engine::Template bullet("Bullet", [](engine::GameObject&) {});
    engine::GameObject& pooled = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    // By id: the new object may well be made where the freed one was.
    const int pooledId = pooled.GetInstanceID();
    // Handed back to the pool, so a pool that survived the reload would give out this very object
    // again, with the same id.
    PoolManager::SetPool(pooled);
    loader.LoadingScene(1);
    ASSERT_GT(StepUntilReloaded(), 0);
    EXPECT_NE(PoolManager::GetPool(bullet, glm::vec3(0.0f)).GetInstanceID(), pooledId);
}

TEST_F(SceneLoaderTest, AnUnknownSceneEndsTheReloadAndLetsTheNextOneThrough) {
    Boot();
    ASSERT_GT(StepUntilStarted(), 0);
    async_test::ErrorCapture errors;
    // The build list holds only indices 0 and 1, so the load fails after the game scene has
    // already gone.
    loader.LoadingScene(7);
    ASSERT_GT(StepUntilReloaded(), 0);
    EXPECT_THAT(errors.messages(), testing::ElementsAre(testing::HasSubstr("build index 7")));
    EXPECT_FALSE(GameLoaded()) << "the game scene was unloaded before the failing load";
    EXPECT_TRUE(SplashShown()) << "nothing after the failure runs";

    // The failed reload must have cleared its busy flag, or this request would be ignored. It
    // starts from the bootstrap scene, with no game scene left to unload.
    loader.LoadingScene(1);
    ASSERT_GT(StepUntilReloaded(), 0);
    EXPECT_TRUE(GameActive());
    EXPECT_FALSE(SplashShown());
}

}  // namespace
