/*
 * Drives the start-up sequence frame by frame and checks what each setting changes in it: frame
 * rate, sleep, artificial load delay and spreadsheet import. Most cases change the shared settings
 * or the import hook, then call Boot, then step the world while reading the splash bar and the
 * scene list. Settings and hook have to be in place before Boot, which hands them to the bootstrap
 * scene. Errors inside the sequence reach the tests through an error capture, as stepping does not
 * throw them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/ScreenSaver.h"
#include "game/Core/ApplicationInfo.h"
#include "tests/engine/async/ErrorCapture.h"
#include "tests/game/startup/StartupFixture.h"

using GoogleSpreadsheets::ESheet;
using GoogleSpreadsheets::IGoogleSheetParser;
using startup_test::StartupFixture;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class BootstrapperTest : public StartupFixture {};

TEST_F(BootstrapperTest, LoadsTheGameSceneBehindTheSplashAndKeepsTheBootstrapScene) {
    Boot();
    EXPECT_TRUE(settings->IsCoreStart);
    EXPECT_EQ(SplashScreenController::Instance(), Splash()) << "found in the bootstrap scene";
    Step();
    EXPECT_TRUE(SplashShown());
    EXPECT_FALSE(GameLoaded());
    ASSERT_GT(StepUntilStarted(), 0);
    EXPECT_FALSE(SplashShown());
    EXPECT_TRUE(BootstrapScene()->isLoaded());
    EXPECT_EQ(GameScene()->buildIndex(), 1);
    EXPECT_EQ(GameSceneCount(), 1);
}

TEST_F(BootstrapperTest, WithoutTheStartHookItOnlyHidesTheSplashAndRemovesItself) {
    // The settings object is left out of the resources, so the start hook cannot find it and its
    // IsCoreStart stays false. The bootstrapper still holds the same object and reads the flag
    // from there.
    Boot(/*registerSettings=*/false);
    EXPECT_FALSE(settings->IsCoreStart);
    Step(2);
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(Boots(), nullptr);
    // Twenty more frames show that no load was merely late: a default load takes far fewer.
    Step(20);
    EXPECT_FALSE(GameLoaded());
}

TEST_F(BootstrapperTest, AppliesTheFrameRateAndTheSleepSetting) {
    struct Case {
        TargetFrameRate rate;
        bool enableSleep;
        int frames;
        int sleep;
    };
    for (const Case& c : {Case{TargetFrameRate::Frame_Rate_30, false, 30, ApplicationInfo::kNeverSleep},
                          Case{TargetFrameRate::Frame_Rate_60, true, 60, ApplicationInfo::kSystemSetting}}) {
        async_test::ErrorCapture errors;  // this world has no game scene to load
        // A world of its own for each case, hiding the fixture's world(), so the second case
        // cannot pass on values left by the first.
        engine::World world;
        auto own = std::make_shared<CoreSettings>();
        own->SetFrameRate(c.rate);
        own->SetEnableSleep(c.enableSleep);
        // Registered before the hook runs, since BeforeFirstSceneLoad looks the settings up by
        // this name. Both cases use the same name, so the second registration has to take the
        // place of the first.
        engine::Resources::Register<CoreSettings>(CoreSettings::kResourceName, own);
        world.Scenes().AddToBuildList(BootstrapSceneBuilder::kSceneName, BootstrapSceneBuilder(own));
        Bootstrapper::BeforeFirstSceneLoad();
        world.Scenes().LoadScene(0);
        world.Step(kDt);
        EXPECT_EQ(world.targetFrameRate(), c.frames);
        // Sleep disabled gives kNeverSleep and a screen saver that is not allowed; sleep enabled
        // gives the system's own timeout and allows it.
        EXPECT_EQ(ApplicationInfo::Current().sleepTimeout(), c.sleep);
        // What the application hands on to the system's screen saver.
        EXPECT_EQ(world.Extension<engine::platform::ScreenSaver>().allowed(), c.enableSleep);
    }
}

TEST_F(BootstrapperTest, ADelayOf120FramesHoldsTheSceneUntilTheBarIsFull) {
    settings->SetUseDelayLoad(true);
    settings->SetValueDelayFrame(120);
    Boot();
    // Two load frames against a delay of 120 make the delay the only thing that can hold the scene
    // back, so the frame of loading measures the delay alone.
    scenes().SetLoadFrames(2);  // loaded long before the delay ends
    std::vector<float> fills;
    int loadedAt = -1;
    // The limit of 140 leaves room beyond the expected 121 and still ends the loop if the scene
    // never loads; loadedAt then stays -1.
    for (int frame = 1; frame <= 140 && loadedAt < 0; ++frame) {
        Step();
        if (GameLoaded()) {
            loadedAt = frame;
        } else {
            // The fill is recorded only for frames that end without the game scene, which is why
            // 120 values are expected though 121 frames run.
            fills.push_back(Fill());
        }
    }
    ASSERT_EQ(fills.size(), 120u);
    for (std::size_t i = 0; i < 120; ++i) {
        // Frame 1 of the wait already shows 1/120, about 0.0083, and frame 60 shows 0.5: the bar
        // counts the frame it is drawn in.
        EXPECT_NEAR(fills[i], static_cast<float>(i + 1) / 120.0f, 1e-6f) << "wait frame " << i + 1;
    }
    EXPECT_FLOAT_EQ(fills[119], 1.0f) << "full at the 120th frame of the wait";
    EXPECT_EQ(loadedAt, 121) << "allowed to activate on the next frame, built at its end";
    EXPECT_GT(StepUntilStarted(), 0);
}

TEST_F(BootstrapperTest, ADelayOfNoFramesKeepsTheBarEmptyAndLoadsAtNinetyPercent) {
    settings->SetUseDelayLoad(true);
    // A delay of zero frames is still a delay: the bar does not switch to showing load progress,
    // and no fraction of zero frames may reach it.
    settings->SetValueDelayFrame(0);
    Boot();
    scenes().SetLoadFrames(10);
    std::vector<float> fills;
    int loadedAt = -1;
    for (int frame = 1; frame <= 40 && loadedAt < 0; ++frame) {
        Step();
        fills.push_back(Fill());
        if (GameLoaded()) {
            loadedAt = frame;
        }
    }
    EXPECT_THAT(fills, Each(0.0f));
    // 0.9 is reached at the end of the 10th frame; the next frame lets it activate.
    EXPECT_EQ(loadedAt, 11);
}

TEST_F(BootstrapperTest, WithoutTheDelayTheBarFollowsTheLoad) {
    Boot();
    scenes().SetLoadFrames(4);
    std::vector<float> fills;
    // The cap of 20 frames ends the loop when the scene never loads; the list then has the wrong
    // length and the match below fails.
    while (!GameLoaded() && fills.size() < 20) {
        Step();
        fills.push_back(Fill());
    }
    // Over 4 load frames the progress climbs to 0.9 in steps of 0.9 / 4 = 0.225. The bar shows the
    // progress reached at the end of the frame before, so frame 1 reads 0 and frame 4 reads 0.675;
    // the scene is there at the end of frame 4, before 0.9 could be shown.
    EXPECT_THAT(fills, ElementsAre(0.0f, FloatNear(0.225f, 1e-6f), FloatNear(0.45f, 1e-6f),
                                   FloatNear(0.675f, 1e-6f)));
}

// A parser registered in the project scope reaches the bootstrapper.
class ParserInstaller : public engine::di::IInstaller, public IGoogleSheetParser {
public:
    void InstallBindings(engine::di::ContainerBuilder& builder) override {
        // The container gets this object itself, not a new one, so the test can compare addresses.
        // The installer must therefore outlive the use of the container.
        builder.RegisterInstanceAs<ParserInstaller, IGoogleSheetParser>(*this);
    }
    void Parse(const Rows&, ESheet) override {}
};

TEST_F(BootstrapperTest, TheImportRunsToItsEndBeforeTheGameSceneLoads) {
    settings->SetEnableGoogleSheet(true);
    settings->SetSheetsUpdate(ESheet::Units | ESheet::Dices);
    // Stays unfinished until SetResult, so the test decides how long the import lasts.
    engine::async::TaskCompletionSource<> done;
    std::vector<std::pair<IGoogleSheetParser*, ESheet>> calls;
    import = [&](IGoogleSheetParser * parser, ESheet sheets) { calls.emplace_back(parser, sheets);
    return done.GetTask();
};
ParserInstaller installer;
Boot(true, &installer);
EXPECT_EQ(Boots()->googleSheetParser(), &installer);
// Thirty frames would be ample for the default load; the scene is absent after them only because
// the sequence waits for the task. One recorded call also shows that the import is not started
// again each frame.
Step(30);
ASSERT_EQ(calls.size(), 1u);
EXPECT_EQ(calls[0].first, &installer);
EXPECT_EQ(calls[0].second, ESheet::Units | ESheet::Dices);
EXPECT_FALSE(GameLoaded());
EXPECT_TRUE(SplashShown());
done.SetResult();
EXPECT_GT(StepUntilStarted(), 0);
}  // namespace

TEST_F(BootstrapperTest, AFailedImportDoesNotKeepTheGameBehindTheSplash) {
    settings->SetEnableGoogleSheet(true);
    import = [](IGoogleSheetParser*, ESheet)
                 ->engine::async::Task<> {
                     // The task is returned already failed, so the error surfaces where the
                     // sequence awaits it and not in the call itself.
                     return engine::async::Task<>::FromException(
                         std::make_exception_ptr(std::runtime_error("Units: a statistics row has 3 cells")));
};
async_test::ErrorCapture errors;
Boot();
EXPECT_GT(StepUntilStarted(), 0);
EXPECT_FALSE(SplashShown());
// The failure is swallowed only as far as the sequence goes; it must still be reported, and
// exactly once.
EXPECT_THAT(errors.messages(), ElementsAre("Units: a statistics row has 3 cells"));
}

TEST_F(BootstrapperTest, TheImportIsOffByDefault) {
    // A start that completes would not tell whether an import ran, so the hook counts its calls.
    int calls = 0;
    import = [&](IGoogleSheetParser*, ESheet) { ++calls;
    return engine::async::Task<>();
};
Boot();
EXPECT_GT(StepUntilStarted(), 0);
EXPECT_EQ(calls, 0);
}

TEST_F(BootstrapperTest, AnErrorBuildingTheGameSceneEndsTheSequenceAndIsReported) {
    async_test::ErrorCapture errors;
    // The steps of Boot are repeated by hand because Boot would put the working "Game" scene at
    // build index 1, the one the sequence loads. Here "Broken" takes that place.
    settings->IsCoreStart = false;
    engine::Resources::Register<CoreSettings>(CoreSettings::kResourceName, settings);
    scenes().AddToBuildList(BootstrapSceneBuilder::kSceneName, BootstrapSceneBuilder(settings));
    scenes().AddToBuildList("Broken",
                            [](engine::Scene&) { throw std::runtime_error("the scene is broken"); });
    Bootstrapper::BeforeFirstSceneLoad();
    scenes().LoadScene(0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NO_THROW(Step());  // the game goes on
    }
    // Once, though the sequence's task also ends with it.
    EXPECT_THAT(errors.messages(), ElementsAre("Loading scene 'Broken' threw: the scene is broken"));
    EXPECT_TRUE(SplashShown()) << "nothing after the failed load runs";
}

}  // namespace
