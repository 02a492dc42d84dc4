/*
 * Boots the whole game once and reloads its scene through the loader the project scope holds, so
 * the real scenes and bindings are tested together. The order matters: start-up has to be over,
 * with the bootstrapper gone, before the reload is asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/Core/Bootstrapper.h"
#include "game/Core/CoreSettings.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Core/SplashScreenController.h"
#include "game/SceneLoader/SceneLoader.h"
#include "tests/support/GameBootFixture.h"

namespace {

class GameStartupTest : public testing_support::GameBootFixture {};

TEST_F(GameStartupTest, TheGameBootsBehindTheSplashAndReloadsWithTheProjectsSceneLoader) {
    Boot();
    const auto* settings = engine::Resources::Load<CoreSettings>(CoreSettings::kResourceName);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsCoreStart);
    ASSERT_TRUE(StepUntil([&] { return world().Scenes().FindObjectOfType<Bootstrapper>(true) == nullptr; }));
    EXPECT_FALSE(SplashScreenController::Instance()->screenActive());
    EXPECT_EQ(world().Scenes().GetActiveScene(), _app.GameScene());

    // The game scene has its own PlayerInput; the project keeps another.
    EXPECT_NE(&SceneService<PlayerInput>(), &Project<PlayerInput>());

    EntryPoint* before = Entry();
    Project<SceneLoader>().LoadingScene(_app.GameBuildIndex());
    // The splash must be up as soon as the request returns, before any frame could show the scene
    // being taken down.
    EXPECT_TRUE(SplashScreenController::Instance()->screenActive());
    ASSERT_TRUE(StepUntil([&] { return !Project<SceneLoader>().reloading(); }));
    StepUntilGameSceneStarted();
    // A different entry point shows that the scene was built anew and not merely made active
    // again.
    EXPECT_NE(Entry(), before);
    EXPECT_FALSE(SplashScreenController::Instance()->screenActive());
}

}  // namespace
