/*
 * Runs start-up with a short delay and inspects what the null render backend was given to draw in
 * the last frame. The splash has to appear there with its bar and version while loading, and has
 * to be gone once the game scene is active.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

class SplashScreenTest : public startup_test::StartupFixture {
protected:
    const engine::render::NullRenderBackend::FrameRecord& Drawn() {
        return world().Extension<engine::render::RenderSystem>().nullBackend()->LastFrame();
    }
};

TEST_F(SplashScreenTest, TheSplashDrawsItsBarAndVersionOverEverythingUntilTheGameScene) {
    world().Extension<engine::render::RenderSystem>();
    settings->SetUseDelayLoad(true);
    settings->SetValueDelayFrame(10);
    Boot();
    Step(5);
    auto* backend = world().Extension<engine::render::RenderSystem>().nullBackend();
    ASSERT_NE(backend, nullptr);
    bool barAtHalf = false;
    // Five of ten delay frames give a fill of 0.5. The other quads have fills of their own, so one
    // match is enough.
    for (const engine::render::OverlayQuad* quad : backend->Quads()) {
        barAtHalf = barAtHalf || (quad->fillAmount > 0.49f && quad->fillAmount < 0.51f);
    }
    EXPECT_TRUE(barAtHalf) << "5 of 10 frames";
    bool version = false;
    for (const engine::render::OverlayText* text : backend->Texts()) {
        // The application's version 1.4 joined to the fixture's build number 7.
        version = version || text->text == "1.4-7";
    }
    EXPECT_TRUE(version);

    ASSERT_GT(StepUntilStarted(), 0) << "the default load (3 frames) reaches 0.9 and lets the delay end";
    Step();
    EXPECT_TRUE(backend->Quads().empty()) << "hidden once the game scene is active";
}

}  // namespace
